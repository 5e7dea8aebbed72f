/*
 * Asks for the manager's or the list's password and tells the caller whether to go on. Both checks
 * pass at once when no password is set, and otherwise share AskPassword for the hidden prompt and
 * IsOneOf for the comparison.
 */
#include "maint/passwords.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_reader.h"
#include "console/site_config.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/message.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr int PasswordWidth = decltype(ListEntry::password)::Capacity;
constexpr int ListAttempts = 3;

std::optional<std::string> AskPassword(std::string_view prompt, std::string_view helpName) {
    const ScopedValue unseen(Editor.passwordEntry, true);
    return PromptText({.prompt = prompt, .width = PasswordWidth, .helpName = helpName});
}

// Used on both sides of the comparison, so " Abc " matches "ABC". The cut to the stored width
// comes before the trimming.
std::string Comparable(std::string_view password) {
    return UpperCaseAscii(WithoutOuterBlanks(password.substr(0, PasswordWidth)));
}

// A password that is not set matches nothing.
bool IsOneOf(std::string_view answer, std::initializer_list<std::string_view> passwords) {
    const std::string given = Comparable(answer);
    return !given.empty() && std::ranges::count(passwords, given, Comparable) > 0;
}

}  // namespace

bool ManagerPasswordOk() {
    if (Directory.managerPassword.empty())
        return true;
    // Cancelling and an empty answer both become "", which fails without a message.
    const std::string answer = AskPassword("Enter Manager Password", "ENTER MANAGER").value_or("");
    if (IsOneOf(answer, {Directory.managerPassword, SiteConfig.masterPassword}))
        return true;
    if (!answer.empty())
        ShowMessage(Message::ManagerPasswordWrong);
    return false;
}

bool ListPasswordOk() {
    if (CurrentList.password.empty())
        return true;
    for (int attempt = 1; attempt <= ListAttempts; ++attempt) {
        const std::optional<std::string> answer = AskPassword("Enter Password ", "PASSWORD");
        // Cancelling ends the attempts at once, while an empty answer uses one up.
        if (!answer)
            return false;
        if (IsOneOf(*answer,
                    {CurrentList.password, Directory.managerPassword, SiteConfig.masterPassword}))
            return true;
        // A script would give the same answer again, so it gets no second attempt and no message.
        if (BatchRunning)
            return false;
        // Attempts 1 and 2 show PasswordWrong, the third PasswordRefused.
        ShowMessage(attempt < ListAttempts ? Message::PasswordWrong : Message::PasswordRefused);
    }
    return false;
}

}  // namespace lettrova::maint
