/*
 * Gives each test its own home folder under the system's temporary directory and deletes it with
 * the object. The constructor fills the folder and then enters it, so code called afterwards in
 * the same process works on this home. The file methods all go through Path, which turns a short
 * name into a host path.
 */
#include "support/test_home.h"

#include <strings.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/home.h"
#include "platform/launch.h"

namespace lettrova::test {

namespace fs = std::filesystem;

TestHome::TestHome(Contents contents) {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string folder = fs::temp_directory_path() / "lettrova-test-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error("cannot make " + folder);
    root_ = folder;
    PrepareHome(root_, contents == Contents::Demo ? HomeKind::Demo : HomeKind::Own,
                LETTROVA_BUILD_FOLDER "/share/lettrova");
    fs::create_directories(root_ / "C/LETTROV");
    EnterHome(root_);
}

TestHome::~TestHome() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path TestHome::Path(std::string_view name) const {
    if (name.find('/') != std::string_view::npos)
        return root_ / name;
    const fs::path directory = root_ / "C/LETTROV";
    // The drive folder is searched without regard to case, because the host's file names may
    // differ in case from the name asked for.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (strcasecmp(entry.path().filename().c_str(), std::string(name).c_str()) == 0)
            return entry.path();
    }
    // A name that matches nothing is returned as given, which lets Write create the file and
    // Exists answer false.
    return directory / name;
}

bool TestHome::Exists(std::string_view name) const {
    return fs::exists(Path(name));
}

std::string TestHome::Read(std::string_view name) const {
    return ReadHostFile(Path(name));
}

void TestHome::Write(std::string_view name, std::string_view contents) const {
    fs::create_directories(Path(name).parent_path());
    std::ofstream(Path(name), std::ios::binary) << contents;
}

void TestHome::Remove(std::string_view name) const {
    fs::remove(Path(name));
}

void TestHome::Set(std::string_view section, std::string_view key, std::string_view value) const {
    // The value is appended under a section heading of its own; the leading newline keeps the
    // heading off an unfinished last line.
    std::ofstream(root_ / "settings.ini", std::ios::app) << "\n[" << section << "]\n"
                                                         << key << " = " << value << '\n';
}

}  // namespace lettrova::test
