// The records of password changes, the table NewPasswords: one row for each password that the
// teacher page changed, with the new password and the one it replaced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roster/class_database.h"
#include "roster/classes_members.h"

namespace vovevez {

struct PasswordChange {
    std::int32_t number = 0;
    std::string newPassword;  // "" when the row holds none
    std::string oldPassword;
    RowValues values;
    // True when each of its values is one that its column holds (passwordChangeRowDamage).
    bool whole = true;
};

// The member ID of the member whose password `change` changed: back from the password it replaced
// through each earlier change that gave that password, to his first password. The earlier records
// taken on the way go to `used` when it is given.
std::string memberIDOfChange(const std::vector<PasswordChange>& changes, const PasswordChange& change,
                             std::vector<const PasswordChange*>* used = nullptr);
// The latest change that gave `password` (in any letter case); nothing when none did.
const PasswordChange* latestChangeTo(const std::vector<PasswordChange>& changes, const std::string& password);
// The password that `change` led to as it stands now: its new password, or the new password of
// each later change that replaced it in turn.
std::string passwordNowAfter(const std::vector<PasswordChange>& changes, const PasswordChange& change);
// Every record, in the order of the file. `cnn` must be open.
std::vector<PasswordChange> readPasswordChanges();
// What is wrong with one of `changes` (passwordChangeRowDamage), naming the member whose password
// it changed as the records lead to him: back from the password it replaced to his member ID, or
// on from its new password to the password his row holds now. "" for a whole record. `cnn` must
// be open.
std::string passwordChangeDamage(const std::vector<PasswordChange>& changes, const PasswordChange& change);

}  // namespace vovevez
