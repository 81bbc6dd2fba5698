#pragma once

#include <QString>

namespace session {

// The candidate's records that a session could not write (a full disk, a records folder made
// unwritable meanwhile). Every record writer of a session hands its result here, and the candidate
// is told in the program's own message box, once in a session however many writes failed: the
// work is not lost in silence. The records themselves stay as they were, since every writer writes
// whole or not at all, and the session goes on.
class UnsavedRecords {
public:
    static inline const QString kTitle = QStringLiteral("无法保存");
    static inline const QString kPrompt =
        QStringLiteral("\r\n\r\n记录文件夹不能写入（磁盘已满或没有写入权限），本次的学习记录没有保存。\r\n"
                       "原有的记录保持不变。");

    // A session's windows open: nothing is told in it yet.
    static void sessionStarts();
    // A record writer's result; a failure waits for tell(). Returns `written`.
    static bool note(bool written);
    // Tells the candidate when a write failed since the session started, unless told already.
    static void tell();
};

} // namespace session
