// Builds a textbook database "Textbooks.mdb" in the current folder for a test: each book a
// table "Text" & code with its rows (section, Description, CHAPter, LESSON, level) and its name
// in the description of the column "Description".
#pragma once

#include <string>
#include <vector>

#include "platform/database.h"
#include "roster/class_database.h"

namespace vovevez::testing {

struct TextbookRow {
    std::string section, title, chapter, lesson, level;
};

struct Textbook {
    std::string table;
    std::string name;
    std::vector<TextbookRow> rows;
};

inline void makeTextbookFile(const std::vector<Textbook>& books)
{
    const std::string text = connectionTextFor("Textbooks.mdb");
    platform::Catalog::Create(text);
    auto connection = std::make_shared<platform::Connection>();
    connection->Open(text);
    for (const Textbook& book : books) {
        platform::Table table;
        table.name = book.table;
        for (const char* column : {"section", "Description", "CHAPter", "LESSON", "level"}) {
            platform::Column c;
            c.name = column;
            c.type = platform::ColumnType::Text;
            c.size = 100;
            if (std::string(column) == "Description") c.description = book.name;
            table.columns.push_back(c);
        }
        platform::Catalog(connection).Append(table);
        platform::Recordset rows;
        rows.Open(connection, book.table, {}, platform::LockType::Pessimistic);
        for (const TextbookRow& row : book.rows) {
            rows.AddNew();
            rows.setField("section", row.section);
            rows.setField("Description", row.title);
            rows.setField("CHAPter", row.chapter);
            rows.setField("LESSON", row.lesson);
            rows.setField("level", row.level);
            rows.Update();
        }
        rows.Close();
    }
    connection->Close();
}

}  // namespace vovevez::testing
