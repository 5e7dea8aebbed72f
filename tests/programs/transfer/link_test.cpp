/*
 * Drives the transfer program through its screen, with the other end of the serial line played by
 * the test or taken by a second copy of the program. In both directions the receiver sends Ack,
 * the sender replies Nak and its bytes, and the receiver answers; Offer plays the sender and
 * Expect the receiver. A file is a name packet, then for each block a length packet, the bare
 * bytes and a packet with their sum. A length of 0 ends the file, and an empty name ends the
 * transfer.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "support/program_run.h"
#include "support/serial_cable.h"

namespace lettrova::test {
namespace {

const std::string Ack = "\x04";
const std::string Nak = "\x03";

// The factor 7 runs through all 256 byte values before it repeats, and the second term shifts each
// stretch of 256 by one. Byte 0 is 0 but byte 16384 is 64, so a block sent twice shows.
std::string Pattern(std::size_t size) {
    std::string bytes;
    while (bytes.size() < size)
        bytes += static_cast<char>(bytes.size() * 7 + bytes.size() / 256);
    return bytes;
}

int Sum(const std::string& bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), 0) & 255;
}

// The sum of a data block travels as decimal text in such a packet: "abc" adds up to 294, and 294
// & 255 is 38, hence Packet("38") below.
std::string Packet(const std::string& text) {
    return static_cast<char>(text.size()) + text + static_cast<char>(Sum(text));
}

// QZ-LINK on drive A, at its true speed: the pauses are part of the protocol.
class LinkProgram : public Terminal {
public:
    explicit LinkProgram(const TestHome& home)
        : Terminal(home, RunOptions{{"qz-link"}, {{"LETTROVA_TEST_SPEED", "1"}}}) {
        Send("{F4}{Ctrl-Y}A:\\{Enter}", "A:\\ ");
    }
};

// The other side, written from the protocol alone.
class Peer : public testing::Test {
protected:
    void Offer(const std::string& bytes, const std::string& answer) const {
        ASSERT_EQ(line.Read(1), Ack);
        line.Write(Nak);
        // Reads away what the program sent before it saw the Nak, which would otherwise be taken
        // for the answer.
        line.ReadSome(50);
        line.Write(bytes);
        ASSERT_EQ(line.Read(answer.size()), answer);
    }

    void Expect(const std::string& bytes, const std::string& answer) const {
        line.Write(Ack);
        ASSERT_EQ(line.Read(1 + bytes.size()), Nak + bytes);
        line.Write(answer);
    }

    TestHome home;
    // Members are built in this order, so the far end is there before the program starts, and it
    // outlives the program.
    FarEnd line{home, "COM1"};
    LinkProgram program{home};
};

TEST_F(Peer, GetsExactlyTheseBytesAndWhatItRefusesAgain) {
    home.Write("A/DATA.BIN", "abc");
    home.Write("A/a long name.txt", "x");
    program.Send("{F2}n");
    Expect(Packet("DATA.BIN"), Nak);
    Expect(Packet("DATA.BIN"), Ack);
    Expect(Packet("3"), Ack);
    // The first answer byte accepts the packet and the second judges the block, so a Nak there
    // brings the same bytes again.
    for (const std::string& verdict : {Nak, Ack}) {
        Expect("abc", "");
        Expect(Packet("38"), Ack + verdict);
    }
    Expect(Packet("0"), Ack);
    Expect(Packet(""), Ack);
    program.WaitFor("Files left out: 1");
    program.Send("{Enter}", "Transfer Complete - Press Any Key Continue");
    program.Send(" ", "F2Send");
}

TEST_F(Peer, ItsGarbledBytesAreRefusedAndTheOldFileStaysUntilTheEnd) {
    home.Write("A/DATA.BIN", "old");
    program.Send("{F3}");
    // The literal is split because the hex escape would swallow the D and A after it. This name
    // adds up to 32, not to the 63 of the question mark.
    Offer(
        "\x08"
        "DATA.BIM?",
        Nak);
    // Announces 200 bytes and sends 9, so the receiver must give up waiting before it can answer.
    Offer(
        "\xC8"
        "DATA.BIN?",
        Nak);
    Offer(Packet("DATA.BIN"), Ack);
    Offer(Packet("3"), Ack);
    Offer("abX", "");
    Offer(Packet("38"), Ack + Nak);
    Offer("abc", "");
    Offer(Packet("38"), Ack + Ack);
    EXPECT_EQ(home.Read("A/DATA.BIN"), "old");
    Offer(Packet("0"), Ack);
    Offer(Packet(""), Ack);
    program.WaitFor("F2Send");
    EXPECT_EQ(home.Read("A/DATA.BIN"), "abc");
}

TEST_F(Peer, CannotNameAPathOrOverrunABlock) {
    program.Send("{F3}");
    Offer(Packet("C:QX-DIR.3"), Ack);
    program.WaitFor("the name C:QX-DIR.3");
    program.Send("{Enter}{F3}");
    Offer(Packet("BIG"), Ack);
    Offer(Packet("16385"), Ack);
    program.WaitFor("a block of 16385");
    program.Send("{Enter}", "F2Send");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path("A/")));
}

TEST_F(Peer, ThatIsSilentCanBeLeftOnBothSides) {
    home.Write("A/DATA.BIN", "abc");
    for (const auto& [keys, status] :
         {std::pair("{F2}y", "Waiting For Acknowledge"), {"{F3}", "Ready To Receive"}}) {
        program.Send(keys, status);
        program.Send("{F1}", "This copies the files");
        program.Send("{Esc}", status);
        program.Send("{F10}", "Do you want to cancel");
        program.Send("y", "F2Send");
    }
    EXPECT_LT(line.Read(100, 50).size(), 40U);
}

TEST_F(Peer, ThatIsReceivingTooCanBeLeft) {
    // The thread is stopped and joined at the end of the test body, while the line it writes to
    // still exists.
    const std::jthread chatter([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            line.Write(Ack);
            line.ReadSome(50);
        }
    });
    program.Send("{F3}", "Ready To Receive");
    program.Send("{F10}", "Do you want to cancel");
    program.Send("y", "F2Send");
}

TEST(Link, TwoHomesTransferAFolderAndThenOnlyWhatChanged) {
    const TestHome from;
    const TestHome to;
    const SerialCable cable(from, to);
    const std::map<std::string, std::string> files = {
        {"A/EMPTY", ""}, {"A/EXACT.BIN", Pattern(16384)}, {"A/LONG.BIN", Pattern(20000)}};
    for (const auto& [name, contents] : files)
        from.Write(name, contents);

    LinkProgram sender(from);
    LinkProgram receiver(to);
    const auto transfer = [&] {
        receiver.Send("{F3}", "Ready To Receive");
        sender.Send("{F2}y", "Transfer Complete");
        sender.Send(" ", "F2Send");
        receiver.WaitFor("F2Send");
    };
    transfer();
    for (const auto& [name, contents] : files)
        EXPECT_EQ(to.Read(name), contents) << name;

    // The sender's copy is unchanged, so the file must stay missing: what the receiver has lost
    // does not count as a change.
    to.Remove("A/LONG.BIN");
    from.Write("A/EMPTY", "changed");
    transfer();
    EXPECT_EQ(to.Read("A/EMPTY"), "changed");
    EXPECT_FALSE(to.Exists("A/LONG.BIN"));
}

TEST(Link, APortThatIsNoLineIsNamed) {
    const TestHome home;
    home.Write("ports/COM1", "");
    LinkProgram(home).Send("{F3}", "COM1 is not a serial line");
}

}  // namespace
}  // namespace lettrova::test
