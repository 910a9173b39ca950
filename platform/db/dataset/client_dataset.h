#pragma once
#include "platform/db/dataset/dataset.h"
#include "platform/db/export.h"

#include <string>
#include <vector>

namespace vorna::db {

// Rows kept in memory only, with fields defined in code; no database.
class VORNA_DB_API ClientDataSet : public DataSet {
public:
    struct FieldDef {
        std::string name;
        FieldType type = FieldType::Text;
        int size = 0;
        bool required = false;
    };

    explicit ClientDataSet(std::string name = {});
    ~ClientDataSet() override;

    void addFieldDef(std::string name, FieldType type, int size = 0, bool required = false);
    void clearFieldDefs();  // only while closed
    const std::vector<FieldDef>& fieldDefs() const { return defs_; }

    // Opens empty with the defined fields (open() does the same).
    void createDataSet() { open(); }
    // Removes every row; the dataset stays open.
    void emptyDataSet();

protected:
    void doOpen() override;

private:
    std::vector<FieldDef> defs_;
};

}  // namespace vorna::db
