/*
 * Reads the password change records and follows them as chains, where one record's new password is
 * a later record's old one. Walking back leads to the member ID and walking on leads to the
 * password in force now. Damage reports use both walks to name the member concerned. The walks
 * work on the vector the caller passes in and go by record number, so the vector's order does not
 * matter.
 */
#include "roster/password_changes.h"

#include <optional>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/classes_members.h"

namespace vovevez {

namespace {

// Two empty passwords never match, so a row without a password cannot link to another such row.
bool samePassword(const std::string& a, const std::string& b) { return !a.empty() && sameNameAnyCase(a, b); }

// The member whose password `change` changed, by his names; "" when the records lead to nobody.
std::string memberOfChange(const std::vector<PasswordChange>& changes, const PasswordChange& change)
{
    const auto named = [](const std::optional<ClassMember>& member) {
        return member ? platform::Trim(member->first + " " + member->last) : std::string();
    };
    // The walk back is tried first; the walk on serves when it finds no member, or one whose
    // trimmed name is empty.
    if (std::string name = named(memberByID(memberIDOfChange(changes, change))); !name.empty()) return name;
    return named(memberWithPassword(passwordNowAfter(changes, change)));
}

}  // namespace

std::string memberIDOfChange(const std::vector<PasswordChange>& changes, const PasswordChange& change,
                             std::vector<const PasswordChange*>* used)
{
    // Each step goes to an earlier record, so the walk ends.
    std::string memberID = change.oldPassword;
    std::int32_t before = change.number;
    for (;;) {
        const PasswordChange* previous = nullptr;
        // Takes the nearest earlier record, as a password may have been given more than once. With
        // 1: A to B, 2: B to C and 3: C to D, change 3 starts at C, goes through 2 and 1, and
        // returns A.
        for (const PasswordChange& c : changes)
            if (c.number < before && sameNameAnyCase(c.newPassword, memberID) &&
                (!previous || c.number > previous->number))
                previous = &c;
        if (!previous) return memberID;
        // Nearest record first; the pointers refer into `changes` and last only while that vector
        // is left unmodified.
        if (used) used->push_back(previous);
        memberID = previous->oldPassword;
        before = previous->number;
    }
}

const PasswordChange* latestChangeTo(const std::vector<PasswordChange>& changes, const std::string& password)
{
    const PasswordChange* latest = nullptr;
    for (const PasswordChange& change : changes)
        if (samePassword(change.newPassword, password) && (!latest || change.number > latest->number)) latest = &change;
    return latest;
}

std::string passwordNowAfter(const std::vector<PasswordChange>& changes, const PasswordChange& change)
{
    // Each step goes to a later record, so the walk ends.
    std::string password = change.newPassword;
    std::int32_t after = change.number;
    for (;;) {
        const PasswordChange* next = nullptr;
        // The lowest number above `after` wins, so the walk takes the next replacement and skips
        // none.
        for (const PasswordChange& c : changes)
            if (c.number > after && samePassword(c.oldPassword, password) && (!next || c.number < next->number)) next = &c;
        if (!next) return password;
        password = next->newPassword;
        after = next->number;
    }
}

std::vector<PasswordChange> readPasswordChanges()
{
    std::vector<PasswordChange> changes;
    platform::Recordset records;
    records.Open(cnn, "NewPasswords");
    for (; !records.isEOF(); records.MoveNext()) {
        PasswordChange change;
        change.number = static_cast<std::int32_t>(records.Fields("NUMber").num());
        change.newPassword = records.Fields("NewPassword").str();
        change.oldPassword = records.Fields("OldPassword").str();
        change.values = rowValues(records);
        // Only whether damage exists is kept here, so no name is passed; passwordChangeDamage
        // builds the wording with the name later, when all the records are available for the
        // walks.
        change.whole = passwordChangeRowDamage(change.values, "").empty();
        changes.push_back(std::move(change));
    }
    records.Close();
    return changes;
}

std::string passwordChangeDamage(const std::vector<PasswordChange>& changes, const PasswordChange& change)
{
    if (change.whole) return {};
    return passwordChangeRowDamage(change.values, memberOfChange(changes, change));
}

}  // namespace vovevez
