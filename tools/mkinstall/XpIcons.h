#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

class QPainter;

namespace mkinstall {

// Icons of the Windows XP desktop, drawn with shapes, so that every picture of the installation is
// made here and an icon looks the same in a scene, on a chrome panel and in a menu.
enum class Icon {
    Computer,
    Folder,
    Documents,
    Pictures,
    Music,
    Video,
    Recycle,
    Network,
    Internet,
    Drive,
    CdDrive,
    SharedFolder,
    TextFile,
    WordFile,
    ImageFile,
    Notepad,
    Calculator,
    Paint,
    Help,
    Search,
    Run,
    LogOff,
    Shutdown,
    Email,
    Appearance,
    NetworkConnections,
    AddRemove,
    Sound,
    Performance,
    Printer,
    Users,
    DateTime,
    Accessibility,
    ControlPanel,
    Clock,
    Globe,
    Display,
    Mouse,
    Keyboard,
    System,
    Fonts,
    Floppy,
    Removable,
    MediaPlayer,
    CommandPrompt,
    RecentDocs,
    ProgramGroup,
};

// The icon scaled into `r`.
void paintIcon(QPainter& p, const QRectF& r, Icon icon);

// A vertical gradient across `r`.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);

// A monitor whose screen runs from `screenTop` to `screenBottom`, scaled into `r`.
void monitor(QPainter& p, const QRectF& r, const QColor& screenTop, const QColor& screenBottom);

} // namespace mkinstall
