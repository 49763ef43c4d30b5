// What a member's grade table keeps about him in the file's table of column descriptions: his
// full name with its column Chapter and his member ID with its column Codes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vovevez {

struct GradeTableDescriptions {
    // Nothing when the table keeps none, or keeps it in a row without a value.
    std::optional<std::string> fullName;
    std::optional<std::string> memberID;
    // What is wrong with the row that keeps the name, or the ID: a value missing where every row
    // of descriptions has one (the description itself, the table's or the column's name), in the
    // words of gradeTableDamage, naming the member but never his password. A row that names no
    // table is told only for a column whose description the table lacks: it may be the one that
    // the table lost. "" when nothing is wrong.
    std::string nameDamage;
    std::string idDamage;
};

// The descriptions of the grade table `table`, as the file keeps them; `cnn` must be open. A file
// that fails to give them fails as the file.
GradeTableDescriptions gradeTableDescriptions(const std::string& table);

}  // namespace vovevez
