#include "platform/ui/style.h"

#include <QStringList>

namespace vorna::ui {

QFont formFont(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(pointSize);
    return font;
}

}  // namespace vorna::ui
