// The Chile classification rows of an origin: the rules before a row is
// stored, the duplicate rule's boundaries, rows written at once, the codes.
#include "tests/destination/child_pages_fixture.h"

#include "destination/class_chile.h"

#include "platform/db/abort.h"
#include "platform/db/dataset/field.h"
#include "platform/db/error.h"

#include <optional>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// Puts rows for one origin through the Chile classification rules and compares the dataset's
// answer with what the table then holds. novo starts a row and fills its groups, posta posts it
// and turns a refusal into its text, and stored counts the origin's rows by a separate query. The
// rules reach chl and parametros through callbacks given in SetUp, so a test can change parametros
// between rows without configuring again. A refused row stays in edit state, so the tests cancel
// it before they add the next one.
class ClassChile : public ChildPagesTest {
protected:
    void SetUp() override {
        ChildPagesTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the rest would run on a fixture that was never prepared.
        if (IsSkipped()) return;
        chl = idOf("CHL");
        configuraClassChile(Q_ClassChile, upd_ClassChile, [this] { return db::Value(chl); },
                            [this] { return parametros; });
        // Bound before the open, and to the same origin that the callback hands to the rules, so
        // the rows shown and the rows added belong together.
        Q_ClassChile.paramByName("ID_DESTINO_ABATE").setAsFloat(chl);
        Q_ClassChile.open();
    }

public:
    // Asks the table and not Q_ClassChile, so a row that exists only in the dataset is not
    // counted.
    double stored() {
        return count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1",
                     {{"", chl}});
    }
    // An absent value leaves the field as incluiClassChile left it; nothing is written over it.
    void set(const char* field, std::optional<db::Value> value) {
        if (value) Q_ClassChile.fieldByName(field).setValue(*value);
    }
    // A new row with the given groups (absent values stay empty).
    void novo(std::optional<db::Value> idade, std::optional<db::Value> sexo, std::optional<db::Value> classeIdade,
              std::optional<db::Value> inicial = {}, std::optional<db::Value> final_ = {},
              std::optional<db::Value> classePeso = {}, std::optional<db::Value> qualidade = {},
              std::optional<db::Value> classeQualidade = {}) {
        // The origin's id is not among the fields filled here. It has to come from the configured
        // dataset, and stored() finds the row only if it does.
        incluiClassChile(Q_ClassChile);
        set("ID_IDADE", idade);
        set("SEXO", sexo);
        set("CLASSIFICACAO_IDADE_SEXO", classeIdade);
        set("PESO_INICIAL", inicial);
        set("PESO_FINAL", final_);
        set("CLASSIFICACAO_PESO", classePeso);
        set("ID_QUALIDADE_CARCACA", qualidade);
        set("CLASSIFICACAO_QUALIDADE", classeQualidade);
    }
    // Posts; the refusal's text, or empty when the row was stored.
    QString posta() {
        // Messages of earlier calls would otherwise be counted as belonging to this post.
        scripted_.clear();
        try {
            Q_ClassChile.post();
        } catch (const db::Abort&) {
            // A refusal is one error message followed by db::Abort. Any other exception is not
            // caught here and fails the test.
            EXPECT_EQ(scripted_.count(MessageKind::Error), 1);
            EXPECT_TRUE(Q_ClassChile.editing()) << "the user's values stay";
            // value(0) gives an empty string when no message was recorded, which a caller would
            // read as stored; the count check above reports that case.
            return scripted_.texts().value(0);
        }
        EXPECT_TRUE(scripted_.texts().isEmpty());
        return {};
    }

    db::Query Q_ClassChile{"Q_ClassChile", "Data_Base"};
    db::UpdateSQL upd_ClassChile;
    // Weight bands are accepted under {1, 1} and {0, 1} and refused under {0, 0}, as the tests
    // below show.
    ParametrosChile parametros{1, 1};
    double chl = 0;
};

const db::Value V(const char* s) { return db::Value(std::string(s)); }
const db::Value N(double d) { return db::Value(d); }

TEST_P(ClassChile, EachRuleRefusesWithItsTextAndStoresNothing) {
    const double before = stored();
    struct Case {
        const char* name;
        // Takes the fixture by reference so that a case can change parametros as well as fill the
        // row. A test body is a member of a derived class and may not reach protected members
        // through a ClassChile reference, which is why those members are public.
        std::function<void(ClassChile&)> row;
        const char* message;
    };
    // Where a row breaks two rules, the expected text fixes the order of the checks: with an age
    // class but no age, and quality 2 without its class, the age is reported. The last case needs
    // a row for age 1 and sex C to be in the table already.
    const std::vector<Case> cases = {
        {"age missing", [](ClassChile& t) { t.novo({}, V("I"), V("V")); },
         "Atenção! É Necessário informar a Idade! "},
        {"age class missing", [](ClassChile& t) { t.novo(N(3), V("I"), {}); },
         "Atenção! É Necessário informar a Classificação por Idade! "},
        {"sex missing", [](ClassChile& t) { t.novo(N(3), {}, V("V")); }, "Atenção! É Necessário informar o Sexo! "},
        {"age before quality", [](ClassChile& t) { t.novo({}, {}, V("V"), {}, {}, {}, N(2), {}); },
         "Atenção! É Necessário informar a Idade! "},
        {"quality missing", [](ClassChile& t) { t.novo({}, {}, {}, {}, {}, {}, {}, V("C")); },
         "Atenção! É Necessário informar a Qualidade! "},
        {"quality class missing", [](ClassChile& t) { t.novo({}, {}, {}, {}, {}, {}, N(2), {}); },
         "Atenção! É Necessário informar a Classificação por Qualidade! "},
        {"initial above final", [](ClassChile& t) { t.novo({}, {}, {}, N(10), N(0), V("V")); },
         "Atenção! Peso Inicial não pode ser Maior que o Final! "},
        {"weight class missing", [](ClassChile& t) { t.novo({}, {}, {}, N(10), N(10), {}); },
         "Atenção! É Necessário informar a Classificação do grupo Peso! "},
        {"weight band without the company's setting",
         [](ClassChile& t) {
             // The band from 100 to 200 is complete and in order, so only the settings can cause
             // this refusal.
             t.parametros = {0, 0};
             t.novo({}, {}, {}, N(100), N(200), V("U"));
         },
         "Atenção! Para que seja possível a classificação por faixa de peso, é necessário que o local de Impressão "
         "da Etiqueta da Rastreabilidade seja na Pesagem do Abate. Verifique nos Parâmetros de  Originação - Abate - "
         "Rastreabilidade - Ponto Controle - Classificação Final"},
        {"age and sex already there", [](ClassChile& t) { t.novo(N(1), V("C"), V("U")); },
         "Atenção! Idade e Sexo já parametrizado!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The weight band case leaves {0, 0} behind, which must not carry over to the next case.
        parametros = {1, 1};
        c.row(*this);
        EXPECT_EQ(posta(), QString::fromUtf8(c.message));
        Q_ClassChile.cancel();
        EXPECT_EQ(stored(), before);
    }
}

TEST_P(ClassChile, EachGroupAloneIsAcceptedAndStoredAtOnce) {
    // Counted once, before the four rows, and compared at the end with before + 4.
    const double before = stored();
    parametros = {0, 0};
    novo(N(3), V("I"), V("C"));  // age and sex only: the company setting does not matter
    EXPECT_EQ(posta(), QString());
    novo({}, {}, {}, {}, {}, {}, N(4), V("O"));  // quality only
    EXPECT_EQ(posta(), QString());
    // The rules for missing values ask for a field only when another of its group is filled, so an
    // empty row passes them.
    novo({}, {}, {}, {}, {}, {}, {}, {});  // nothing at all
    EXPECT_EQ(posta(), QString());
    // Only the second setting changes from the refused {0, 0}, which shows that it is enough by
    // itself to allow a band.
    parametros = {0, 1};
    novo({}, {}, {}, N(10), N(10), V("N"));  // equal weights pass
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(stored(), before + 4) << "each row reached the database when posted";
    // Nothing is left waiting for a later save: the post has also applied the change.
    EXPECT_FALSE(Q_ClassChile.updatesPending());
    // The total alone would not show that the values went into the right columns.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1 "
                    "and id_idade = 3 and sexo = 'I' and classificacao_idade_sexo = 'C'",
                    {{"", chl}}),
              1);
}

// Same origin, age and sex: weight bands must not overlap, bounds included;
// a row without a band stands for every weight.
TEST_P(ClassChile, DuplicateRuleBoundaries) {
    novo(N(3), V("I"), V("V"), N(100), N(200), V("V"));
    // The cases below are measured against this row, so the test stops if it was not stored.
    ASSERT_EQ(posta(), QString());
    // Read while the cursor is still on the new row; the cases move it, and the key is needed to
    // find the row again.
    const double primeira = Q_ClassChile.fieldByName("ID_DESTINO_ABATE_CLASS_CARCACA").asFloat();
    struct Case {
        double idade;
        const char* sexo;
        double inicial, final_;
        bool recusada;
    };
    // A band clashes when it starts at or below 200 and ends at or above 100. So 200 to 300 is
    // refused and 200.01 to 300 passes. Bounds of 0 and 0 are given as numbers, not nulls, and
    // still count as no band.
    const std::vector<Case> cases = {
        {3, "I", 200, 300, true},      // touching at 200
        {3, "I", 50, 100, true},       // touching at 100
        {3, "I", 150, 160, true},      // inside
        {3, "I", 0, 0, true},          // no band: every weight
        {3, "I", 200.01, 300, false},  // just above
        {3, "I", 50, 99.99, false},    // just below
        {3, "Q", 100, 200, false},     // another sex
        {4, "I", 100, 200, false},     // another age
        {1, "C", 300, 400, true},      // the demo row of age 1 castrated has no band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.idade) + c.sexo + std::to_string(c.inicial) + "-" + std::to_string(c.final_));
        // The classes are U while the first row has V, so a refusal rests on age, sex and band and
        // not on equal classes.
        novo(N(c.idade), V(c.sexo), V("U"), N(c.inicial), N(c.final_), V("U"));
        const QString r = posta();
        EXPECT_EQ(r, c.recusada ? QStringLiteral("Atenção! Idade e Sexo já parametrizado!") : QString());
        // Follows the actual result and not c.recusada, so a case with the wrong outcome still
        // leaves the dataset ready for the next one.
        if (r.isEmpty()) {
            // Out again, so the next case meets only the first row.
            scripted_.queueAnswer(ui::mrYes);
            // Acts on the current row, which is the one just posted.
            excluiClassChile(Q_ClassChile);
        } else {
            Q_ClassChile.cancel();
        }
    }
    // The row itself never counts: narrowing its own band is accepted.
    ASSERT_TRUE(Q_ClassChile.locate("ID_DESTINO_ABATE_CLASS_CARCACA", N(primeira)));
    // The new band, 100 to 180, lies inside the stored 100 to 200, so the post would be refused if
    // the row were compared with itself.
    alteraClassChile(Q_ClassChile);
    Q_ClassChile.fieldByName("PESO_FINAL").setAsFloat(180);
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(count("select peso_final from vorna_pec.destino_abate_class_carcaca "
                    "where id_destino_abate_class_carcaca = :1",
                    {{"", primeira}}),
              180);
}

TEST_P(ClassChile, DeleteAsksAndRemovesAtOnce) {
    const double before = stored();
    // The question is asked inside excluiClassChile, so its answer has to be queued before the
    // call.
    scripted_.queueAnswer(ui::mrNo);
    excluiClassChile(Q_ClassChile);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(scripted_.texts().value(0), QStringLiteral("Desejá excluir o Registro Selecionado?"));
    scripted_.queueAnswer(ui::mrYes);
    excluiClassChile(Q_ClassChile);
    EXPECT_EQ(stored(), before - 1) << "gone from the database without saving the origin";
    // The dataset must lose the row too, without being opened again.
    EXPECT_EQ(Q_ClassChile.recordCount(), before - 1);
}

TEST_P(ClassChile, TypedAndChosenCodes) {
    // The steps build on one another in this row, which needs its sex and age class filled for the
    // checks further down.
    Q_ClassChile.first();
    // an age code that exists
    EXPECT_TRUE(validaIdadeDigitada(Q_ClassChile, QStringLiteral("6")));
    // The typed code is not the key: code 6 gives key 4, and code 8 below gives key 5.
    EXPECT_EQ(Q_ClassChile.fieldByName("ID_IDADE").asFloat(), 4);
    EXPECT_EQ(Q_ClassChile.fieldByName("DESCRICAO_IDADE").asString(), "Seis dentes (até 42 meses)");
    // one that does not
    scripted_.clear();
    EXPECT_FALSE(validaIdadeDigitada(Q_ClassChile, QStringLiteral("99")));
    EXPECT_EQ(scripted_.texts(), QStringList{QStringLiteral("Idade não localizada no Sistema! ")});
    EXPECT_EQ(scripted_.count(MessageKind::Error), 1);
    // Key 4 from the step before must not remain once an unknown code was typed.
    EXPECT_TRUE(Q_ClassChile.fieldByName("ID_IDADE").isNull());
    EXPECT_TRUE(Q_ClassChile.fieldByName("DESCRICAO_IDADE").isNull());
    // text that is no number: the field's error, no message and no statement
    scripted_.clear();
    EXPECT_THROW(validaIdadeDigitada(Q_ClassChile, QStringLiteral("1 or 1=1")), db::DbError);
    EXPECT_TRUE(scripted_.texts().isEmpty());
    EXPECT_THROW(validaQualidadeDigitada(Q_ClassChile, QStringLiteral("x'")), db::DbError);
    // clearing the age keeps sex and class
    EXPECT_TRUE(validaIdadeDigitada(Q_ClassChile, QString()));
    // Empty text is a valid entry and returns true. The class survives here, whereas emptying the
    // quality below removes its class as well.
    EXPECT_TRUE(Q_ClassChile.fieldByName("CODIGO_IDADE").isNull());
    EXPECT_FALSE(Q_ClassChile.fieldByName("SEXO").isNull());
    EXPECT_FALSE(Q_ClassChile.fieldByName("CLASSIFICACAO_IDADE_SEXO").isNull());
    // quality: typed, unknown, chosen, cleared (with its class)
    EXPECT_TRUE(validaQualidadeDigitada(Q_ClassChile, QStringLiteral("3")));
    EXPECT_EQ(Q_ClassChile.fieldByName("DESCRICAO_QUALIDADE").asString(), "Gordura mediana");
    scripted_.clear();
    EXPECT_FALSE(validaQualidadeDigitada(Q_ClassChile, QStringLiteral("77")));
    EXPECT_EQ(scripted_.texts(), QStringList{QStringLiteral("Qualidade não localizada no Sistema! ")});
    EXPECT_TRUE(Q_ClassChile.fieldByName("DESCRICAO_QUALIDADE").isNull());
    aplicaQualidadeEscolhida(Q_ClassChile, N(5));
    EXPECT_EQ(Q_ClassChile.fieldByName("DESCRICAO_QUALIDADE").asString(), "Gordura excessiva");
    // Gives the quality a class first, so that the null check after clearing proves something.
    Q_ClassChile.fieldByName("CLASSIFICACAO_QUALIDADE").setAsString("O");
    EXPECT_TRUE(validaQualidadeDigitada(Q_ClassChile, QString()));
    EXPECT_TRUE(Q_ClassChile.fieldByName("ID_QUALIDADE_CARCACA").isNull());
    EXPECT_TRUE(Q_ClassChile.fieldByName("DESCRICAO_QUALIDADE").isNull());
    EXPECT_TRUE(Q_ClassChile.fieldByName("CLASSIFICACAO_QUALIDADE").isNull());
    // an age chosen in the dialog
    aplicaIdadeEscolhida(Q_ClassChile, N(8));
    EXPECT_EQ(Q_ClassChile.fieldByName("ID_IDADE").asFloat(), 5);
    // Ends the edit begun by the calls above; otherwise editing() would be true at the end
    // whatever the empty choice did.
    Q_ClassChile.cancel();
    // nothing chosen: nothing changes, not even the state
    aplicaIdadeEscolhida(Q_ClassChile, db::Value());
    EXPECT_FALSE(Q_ClassChile.editing());
}

// TEST_P bodies run only once their suite is instantiated with parameters.
VORNA_FOR_EACH_BACKEND(ClassChile);

}  // namespace
}  // namespace vorna::destination::test
