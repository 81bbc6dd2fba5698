#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// An empty program folder in a temporary directory, made the program folder while it lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }

    // Writes a GBK text file (CR LF), creating folders; `scrambled` writes each line scrambled.
    void write(const QString& relative, const QStringList& lines, bool scrambled = false);
    // settings.ini with the server base address.
    void setServer(const QString& base);

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
