#include "platform/ui/style.h"

#include <QStringList>

namespace vorna::ui {

QFont formFont(int pointSize) {
    QFont font;
    font.setFamilies({familyName("MS Sans Serif"), familyName("Microsoft Sans Serif"), familyName("Liberation Sans"),
                      familyName("DejaVu Sans")});
    font.setPointSize(pointSize);
    return font;
}

}  // namespace vorna::ui
