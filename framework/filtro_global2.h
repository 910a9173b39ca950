#pragma once
// The filter criteria dialog of the list forms: criteria rows (connector,
// field, operator, one or two values) become the WHERE part of the list's
// main query. The new statement is test-run first and installed only when
// the database accepts it; the query's parameter values are kept. Typed
// values only ever become literals of the field's type: quoted text, a
// number that parsed as one, a date that parsed as one.
#include "framework/c_form5.h"
#include "framework/filtro_controls.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"

#include <QHash>
#include <QLabel>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorna::framework {

class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // The operators, in the order the list shows them (sorted).
    static const QStringList& operadores();

    db::Query* Q_Criterio;
    db::UpdateSQL* Upd_Criterio;
    ui::DataSource* DS_Criterio;

    ui::Panel* Panel2;
    QLabel* Label1;  // "Critério de Seleção"
    QLabel* Label2;  // "Campo"
    QLabel* Label3;  // "Operador"
    QLabel* Label4;  // "Valor"
    DBNavigator* DBNavigator1;
    DBCtrlGrid* DBCtrlGrid1;
    DBComboBox* DBComboBox3;  // connector
    DBComboBox* DBComboBox1;  // field
    DBComboBox* DBComboBox2;  // operator
    DBClickEdit* DBEdit1;     // VALOR1
    DBClickEdit* DBEdit2;     // VALOR2

    QWidget* Template_Separator1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;

    // The keys of the dialog: OK (Ctrl+Enter), Cancela (Escape), a criterion
    // inserted below the current one (Insert) and deleted (Ctrl+Delete).
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    ui::MenuItem* Inserir1;
    ui::MenuItem* Excluir1;

    db::Query* QryTeste;

    // The main query's parameters while the dialog runs, by position.
    struct ParameterValue {
        db::FieldType type = db::FieldType::Unknown;
        db::Value value;
        bool bound = false;
    };
    std::vector<ParameterValue> ParametersValues;
    QString CampoDefault;
    // A filter was installed.
    bool OK = false;
    // The titles the list's grid shows for its fields (by field name, any
    // case), set before Filtro: the field list offers them, in the user's
    // language, and the fields without one after them by name.
    QHash<QString, QString> TitulosCampos;

    // Runs the dialog over the list's main query; on OK changes and reopens it.
    void Filtro(db::Query& MTable);
    // Puts the criteria rows as they are into the main query (what OK does):
    // test-run first, installed and reopened only when the database accepts
    // them; false otherwise, with its message when avisa. The query's fields
    // (it has been open) give the values their types.
    bool Aplica(db::Query& MTable, bool avisa);
    // Test-runs the query's statement; true when it opened. Failures are swallowed.
    bool TestaCriterio(db::Query& Query);

    void Q_CriterioAfterInsert(db::DataSet& DataSet);
    void DBEdit1Click(QObject* Sender);
    void DBEdit2Click(QObject* Sender);
    void DBComboBox2Change(QObject* Sender);
    void B_OK1Click(QObject* Sender);
    void B_Cancela1Click(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void Inserir1Click(QObject* Sender);
    void Excluir1Click(QObject* Sender);
    // Down in a value edit goes to the next criterion (a new one below the
    // last, once its field is chosen), Up to the previous one.
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);

    // The caption shown for a stored operator or connector.
    static QString textoOperador(const QString& operador);
    static QString textoConector(const QString& conector);

    // The two messages.
    static QString MsgDataInvalida();
    static QString MsgErroCriterio();

    // The filter's criteria and keys (F1).
    void ajuda(AjudaTela& ajuda) const override;

protected:
    void retranslateUi() override;

private:
    void preencheCampos(const db::Query& MTable);
    void focaCriterio();

    std::unique_ptr<db::Query> criterio_;
    std::unique_ptr<db::UpdateSQL> updCriterio_;
    std::unique_ptr<db::Query> teste_;
};

// The WHERE lines of the criteria rows over a main query's fields.
struct CondicoesFiltro {
    enum class Resultado { Ok, DataInvalida, Invalido };
    Resultado resultado = Resultado::Ok;
    std::vector<std::string> linhas;  // "/* Clausula WHERE */", "WHERE ", one line per row
    int criterios = 0;
};
// Builds the conditions from the criteria rows (walks them from the first).
// A date that does not convert gives DataInvalida; a number that does not
// parse, an unknown field or operator give Invalido (the test run fails).
CondicoesFiltro montaCondicoes(db::DataSet& criterios, const db::DataSet& mainTable);

}  // namespace vorna::framework
