#include "destination/grava_linha.h"

#include "platform/db/dataset/field.h"

#include <vector>

namespace vorna::destination {

void gravaLinhaJa(db::DataSet& dataSet) {
    try {
        dataSet.applyUpdates();
    } catch (...) {
        // Only this row was pending: every earlier one was written and
        // forgotten. Left queued, it would go with every later row again.
        const db::UpdateStatus status = dataSet.updateStatus();
        const bool reabre = status == db::UpdateStatus::Inserted || status == db::UpdateStatus::Modified;
        std::vector<db::Value> valores;
        if (reabre)
            for (int i = 0; i < dataSet.fieldCount(); ++i) valores.push_back(dataSet.field(i).value());
        dataSet.cancelUpdates();
        if (reabre) {
            if (status == db::UpdateStatus::Inserted) dataSet.insert();
            else dataSet.edit();
            for (int i = 0; i < dataSet.fieldCount(); ++i) dataSet.field(i).setValue(valores[static_cast<std::size_t>(i)]);
        }
        throw;
    }
    dataSet.commitUpdates();
}

}  // namespace vorna::destination
