#include "menu/textbooks.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "roster/class_database.h"

namespace vovevez {

using platform::CStr;

bool textbookFileExists()
{
    const QFileInfo file(QString::fromLatin1(kTextbookFile));
    if (!file.exists()) return false;
    // The file is looked at again only when it changed; an unreadable one is told once.
    static QString checkedPath;
    static QDateTime checkedTime;
    static qint64 checkedSize = -1;
    static bool readable = false;
    if (file.absoluteFilePath() == checkedPath && file.lastModified() == checkedTime && file.size() == checkedSize)
        return readable;
    const bool toldBefore = file.absoluteFilePath() == checkedPath && !readable;
    checkedPath = file.absoluteFilePath();
    checkedTime = file.lastModified();
    checkedSize = file.size();
    try {
        const auto connection = std::make_shared<platform::Connection>();
        connection->Open(connectionTextFor(kTextbookFile) + ";Mode=Read");
        (void)platform::Catalog(connection).tableNames();
        readable = true;
    } catch (const platform::RuntimeFailure& failure) {
        readable = false;
        if (!toldBefore)
            platform::MsgBox("The textbook file " + QDir::toNativeSeparators(file.absoluteFilePath()).toStdString() +
                                 " cannot be read (" + failure.description() + "), so the menu shows no textbook numbering.",
                             platform::MsgStyle::Information);
    }
    return readable;
}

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
