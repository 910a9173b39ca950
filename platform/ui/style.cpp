#include "platform/ui/style.h"

#include <QStringList>

namespace vorna::ui {

QFont formFont(int pointSize) {
    QFont font;
    // setFamilies keeps the very strings it is given, and Qt's font caches,
    // which belong to the process, keep them in their keys: literals would
    // leave those keys pointing into the module's library once the host
    // unloads it. So the names are copied to the heap.
    font.setFamilies({QString::fromLatin1("MS Sans Serif"), QString::fromLatin1("Microsoft Sans Serif"),
                      QString::fromLatin1("Liberation Sans"), QString::fromLatin1("DejaVu Sans")});
    font.setPointSize(pointSize);
    return font;
}

}  // namespace vorna::ui
