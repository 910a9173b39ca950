/*
 * Turns a rejected numeric entry into a message that names the control and shows an acceptable
 * number. captionOf derives the name; writeTyped receives a caption as a parameter, tries the
 * field first and builds the message only once the field has thrown.
 */
#include "platform/ui/data/typed_text.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"
#include "platform/db/error.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace vorna::ui {

QString captionOf(const QWidget& control) {
    QString caption = control.accessibleName();
    if (caption.isEmpty())
        for (const QLabel* label : control.window()->findChildren<QLabel*>())
            if (label->buddy() == &control) {
                caption = label->text();
                break;
            }
    // Every '&' goes, doubled ones included, and trimming precedes the colon test so that trailing
    // spaces cannot hide it: "&Valor: " gives "Valor".
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption;
}

void writeTyped(db::Field& field, const QString& text, const QString& caption) {
    try {
        field.setText(text.toStdString());
    } catch (const db::DbError& e) {
        const bool number = field.dataType() == db::FieldType::Float || field.dataType() == db::FieldType::Integer;
        // Other failures keep their original exception, as does a refusal with no caption to
        // quote.
        if (!number || e.category() != db::ErrorCategory::Conversion || caption.isEmpty()) throw;
        const db::FormatSettings& settings = db::Database::formatSettingsOf(field.dataSet());
        const bool whole = field.dataType() == db::FieldType::Integer;
        const QString example =
            QString::fromStdString(db::formatNumber(whole ? 1234 : 1234.5, whole ? "#,##0" : "#,##0.0", settings));
        const QString message =
            whole ? QCoreApplication::translate("vorna::ui::TypedText", "\"%1\" aceita apenas números inteiros, como %2; \"%3\" não é um deles.")
                  : QCoreApplication::translate("vorna::ui::TypedText", "\"%1\" aceita apenas números, como %2; \"%3\" não é um número.");
        // The three-argument arg() substitutes in one pass, so a "%1" typed by the user stays
        // literal.
        throw db::DbError(db::ErrorCategory::Conversion, message.arg(caption, example, text.trimmed()).toStdString());
    }
}

}  // namespace vorna::ui
