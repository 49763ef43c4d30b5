#include "menu/textbooks.h"

#include <QFileInfo>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"

namespace vovevez {

using platform::CStr;

bool textbookFileExists() { return QFileInfo::exists(QString::fromLatin1(kTextbookFile)); }

void openDBtexts()
{
    if (textbookConnection && textbookConnection->isOpen()) textbookConnection->Close();
    textbookConnection = std::make_shared<platform::Connection>();
    textbookConnection->Open(connectionTextFor(kTextbookFile) + ";Mode=Read");
}

std::optional<std::string> memberTextbookTable()
{
    if (TextBookTable.empty()) return std::nullopt;
    return platform::Catalog(textbookConnection).findTable(TextBookTable);
}

std::string textbookName(const std::string& table)
{
    return platform::Catalog(textbookConnection).columnDescription(table, "Description");
}

void getTEXTlessonTITLES()
{
    if (!textbookFileExists()) return;
    openDBtexts();
    const std::optional<std::string> table = memberTextbookTable();
    if (!table) return;
    rsCLASSLIST = std::make_shared<platform::Recordset>();
    for (CHapLIST = 1; CHapLIST <= 20; ++CHapLIST) {
        lessonX = 0;
        if (rsCLASSLIST->isOpen()) rsCLASSLIST->Close();
        // A lesson row: the chapter number, a full stop, a digit 1 to 9 and at least one more
        // character that is not a blank.
        v = CStr(static_cast<std::int32_t>(CHapLIST)) + "." + "[123456789]" + "[! ]%";
        rsCLASSLIST->Open(textbookConnection, *table, platform::Where::like("section", v));
        while (!rsCLASSLIST->isEOF()) {
            ++lessonX;
            // The row's title and its chapter, lesson and level in the system are read; the menu
            // keeps none of them.
            (void)rsCLASSLIST->Fields("Description");
            (void)rsCLASSLIST->Fields("CHAPter");
            (void)rsCLASSLIST->Fields("LESSON");
            (void)rsCLASSLIST->Fields("level");
            rsCLASSLIST->MoveNext();
        }
    }
}

}  // namespace vovevez
