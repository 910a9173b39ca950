#include "tests/plugin/dialog_fixture.h"

#include "framework/erro.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"
#include "platform/ui/dispatch.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <stdexcept>

using namespace vorna;
using namespace vorna::framework;
using vorna::hostdb::test::scalar;

namespace vorna::plugin::test {
namespace {

class ErroTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped()) return;
        erro_ = ui::createForm<TF_Erro>();
        ui::setExceptionHandler([this](QObject* s, const std::exception& e) { erro_->Translate(s, e); });
    }
    void TearDown() override {
        ui::setExceptionHandler({});
        erro_.reset();
        DialogTest::TearDown();
    }

    // Raises the message inside an event, as a user action would.
    void falha(const std::string& message) {
        ui::dispatch(nullptr, [&] { throw std::runtime_error(message); });
    }

    std::int64_t inconsistencias() {
        return scalar(*session_, "select count(*) from vorna_fis.inconsistencia_contabilizacao").asInteger();
    }
    std::int64_t pendentes() {
        return scalar(*session_, "select count(*) from vorna_fis.inconsistencia_pendente").asInteger();
    }

    ui::FormPtr<TF_Erro> erro_;
};

TEST_P(ErroTest, ShowsTheTranslatedMessageAndCopiesTheTechnicalText) {
    const std::string raw = "ORA-20001: Linha um\nLinha dois\nORA-06512: at line 1";
    QString clipboard;
    modal_.queue([&](ui::Form& f) {
        EXPECT_EQ(&f, erro_.get());
        EXPECT_EQ(erro_->Memo1->toPlainText(), QStringLiteral("Linha um\nLinha dois"));
        EXPECT_EQ(erro_->Memo1->document()->blockCount(), 2);
        EXPECT_EQ(erro_->sMensagemTecnica, QString::fromStdString(raw));
        erro_->Copiarinformaestcnicas1->trigger();
        clipboard = QApplication::clipboard()->text();
        // Enter closes the form (the shortcut of "Fechar").
        QTest::keyClick(erro_->Memo1, Qt::Key_Return);
        EXPECT_FALSE(erro_->isVisible());
    });
    falha(raw);
    EXPECT_EQ(modal_.shown(), QStringList{"F_Erro"});
    EXPECT_TRUE(modal_.leftOpen().isEmpty());
    EXPECT_EQ(erro_->modalResult(), ui::mrOk);
    EXPECT_EQ(clipboard, QStringLiteral("****** Mensagem Exibida ******\r\n"
                                        "Linha um\r\nLinha dois\r\n"
                                        "\r\n"
                                        "****** Mensagem Técnica ******\r\n"
                                        "ORA-20001: Linha um\nLinha dois\nORA-06512: at line 1\r\n"));
    // The memo keeps the last text until the next message replaces it.
    EXPECT_EQ(erro_->Memo1->toPlainText(), QStringLiteral("Linha um\nLinha dois"));
    modal_.queue([&](ui::Form&) {
        EXPECT_EQ(erro_->Memo1->toPlainText(), QStringLiteral("Outra"));
        erro_->SpeedButton1->click();
    });
    falha("ORA-20002: Outra");
    EXPECT_TRUE(modal_.leftOpen().isEmpty());
}

TEST_P(ErroTest, TheFormIsTheBorderlessMessageBoxAsDesigned) {
    EXPECT_EQ(erro_->windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_EQ(erro_->borderStyle(), ui::BorderStyle::None);
    EXPECT_EQ(erro_->size(), QSize(479, 208));
    EXPECT_EQ(erro_->SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(erro_->SpeedButton1->geometry(), QRect(270, 169, 100, 25));
    EXPECT_EQ(erro_->Memo1->geometry(), QRect(159, 71, 305, 90));
    EXPECT_EQ(erro_->Image2->geometry(), QRect(164, 14, 53, 57));
    EXPECT_TRUE(erro_->Memo1->isReadOnly());
    EXPECT_EQ(erro_->Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(erro_->Fechar1->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(erro_->Fechar1->shortCut(), 13);
}

TEST_P(ErroTest, MessagesThatAreNotAnAccountingFailureTakeTheMessagePath) {
    struct Case {
        const char* what;
        std::string raw;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"the marker in lower case", "ORA-20999: ctb_online falhou", "ctb_online falhou"},
        {"a key violation gets the host's sentence", "ORA-00001: unique constraint violated",
         "Registro já cadastrado! Já existe um registro com estas informações."},
        {"a message the host does not know is shown as it is", "Falha qualquer", "Falha qualquer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        modal_.queue([&](ui::Form&) {
            shown = erro_->Memo1->toPlainText();
            erro_->SpeedButton1->click();
        });
        falha(c.raw);
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_EQ(modal_.shown().size(), static_cast<int>(cases.size()));
}

// A refusal of a real statement on the module's shared database, in each
// language the host can give the session: the user reads the sentence, the
// technical details keep what the database raised.
TEST_P(ErroTest, ARefusalIsShownInTheSessionsLanguageAndItsRawTextIsKept) {
    struct Case {
        double language;
        QString shown;
    };
    const Case cases[] = {
        {1, "O valor informado para o campo SIGLA é maior que o permitido (máximo de 30 caracteres)."},
        {2, "El valor informado para el campo SIGLA es mayor que el permitido (máximo de 30 caracteres)."},
        {3, "The value entered for the field SIGLA is longer than allowed (at most 30 characters)."},
    };
    const QString raw = QStringLiteral(
        "ORA-12899: value too large for column \"VORNA_PEC\".\"DESTINO_ABATE\".\"SIGLA\" (maximum: 30)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        session_->execute("BEGIN VORNA.PKG_VORNA.SET_IDIOMA(:idioma); END;",
                          {{"idioma", c.language, db::FieldType::Float}});
        QString shown, technical;
        modal_.queue([&](ui::Form&) {
            shown = erro_->Memo1->toPlainText();
            technical = erro_->sMensagemTecnica;
            erro_->SpeedButton1->click();
        });
        ui::dispatch(nullptr, [] {
            db::Query insert({}, "Data_Base");
            insert.sql().add("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO)");
            insert.sql().add("VALUES (900, :SIGLA, 'Teste', 'D')");
            insert.paramByName("SIGLA").setAsString(std::string(31, 'X'));
            insert.execSQL();
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(technical, raw);
    }
}

// The user reads the engine's words for what the server said; the server's
// own text is in the technical details only.
TEST_P(ErroTest, TheServersOwnTextGoesOnlyToTheTechnicalDetails) {
    const std::string words = "a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida";
    QString shown, technical;
    modal_.queue([&](ui::Form&) {
        shown = erro_->Memo1->toPlainText();
        technical = erro_->sMensagemTecnica;
        erro_->SpeedButton1->click();
    });
    ui::dispatch(nullptr, [&] {
        throw db::DbError(db::ErrorCategory::Connection, words, "SELECT 1",
                          "terminating connection due to administrator command", 0, "57P01");
    });
    EXPECT_EQ(shown, QString::fromStdString(words));
    EXPECT_TRUE(technical.startsWith(QString::fromStdString(words))) << technical.toStdString();
    EXPECT_TRUE(technical.contains("terminating connection due to administrator command (SQLSTATE 57P01)"))
        << technical.toStdString();
}

TEST_P(ErroTest, WithoutATranslationTheRawMessageIsShown) {
    module_->Database1.detach();
    module_->Database1.setParamsText("URL=sqlite:/nonexistent/folder/x.db");
    QString shown;
    modal_.queue([&](ui::Form&) {
        shown = erro_->Memo1->toPlainText();
        erro_->SpeedButton1->click();
    });
    falha("ORA-20001: sem sessão");
    EXPECT_EQ(shown, QStringLiteral("ORA-20001: sem sessão"));
    EXPECT_TRUE(messages_.entries().isEmpty());
}

TEST_P(ErroTest, PasswordsInAMessageAreNeverShownNorCopied) {
    const std::string raw =
        "could not connect to postgresql://maria:s3gr3d0@db.local/vorna (password=s3gr3d0 user=maria)";
    QString shown;
    modal_.queue([&](ui::Form&) {
        shown = erro_->Memo1->toPlainText();
        erro_->SpeedButton1->click();
    });
    falha(raw);
    EXPECT_FALSE(shown.contains("s3gr3d0")) << shown.toStdString();
    EXPECT_FALSE(erro_->sMensagemTecnica.contains("s3gr3d0"));
    EXPECT_TRUE(shown.contains("maria"));
    EXPECT_EQ(ocultaSenhas("x PASSWORD = 'a b' y senha=abc;"), QStringLiteral("x PASSWORD = **** y senha=****;"));
}

TEST_P(ErroTest, AnAccountingFailureOfARealSaveListsClearsAndShowsNoMessage) {
    hostdb::prepareAccountingInconsistencies(db());
    const int pending = static_cast<int>(pendentes());
    ASSERT_GT(pending, 0);
    int listed = -1;
    bool inTransaction = true;
    erro_->MostraInconsistencias = [&] {
        listed = static_cast<int>(inconsistencias());
        inTransaction = module_->Database1.inTransaction();
    };
    const QString before = erro_->sMensagemTecnica;
    salvaDestinos();
    EXPECT_EQ(listed, pending);
    EXPECT_FALSE(inTransaction);
    EXPECT_EQ(inconsistencias(), 0);
    EXPECT_EQ(pendentes(), 0);  // the package's collected inconsistencies are reset
    EXPECT_TRUE(modal_.shown().isEmpty());
    EXPECT_EQ(erro_->sMensagemTecnica, before);
}

TEST_P(ErroTest, TheMarkerAnywhereTakesTheAccountingPathAndAFailingReportStillCleansUp) {
    hostdb::prepareAccountingInconsistencies(db());
    erro_->MostraInconsistencias = [] { throw std::runtime_error("ORA-20005: relatório falhou"); };
    QString shown;
    modal_.queue([&](ui::Form&) {
        shown = erro_->Memo1->toPlainText();
        erro_->SpeedButton1->click();
    });
    falha("Erro ao gravar: ORA-20999: CTB_ONLINE - inconsistências");
    EXPECT_EQ(inconsistencias(), 0);
    EXPECT_EQ(pendentes(), 0);
    // What failed is shown on the message path.
    EXPECT_EQ(shown, QStringLiteral("relatório falhou"));
}

TEST_P(ErroTest, TheHandlerNeverThrowsEvenWhenShowingFails) {
    // No script: the modal runner refuses to show the form.
    EXPECT_NO_THROW(erro_->Translate(nullptr, std::runtime_error("ORA-20001: x")));
    module_->Database1.detach();
    module_->Database1.setParamsText("URL=sqlite:/nonexistent/folder/x.db");
    EXPECT_NO_THROW(erro_->Translate(nullptr, std::runtime_error("CTB_ONLINE")));
}

VORNA_FOR_EACH_BACKEND(ErroTest);

}  // namespace
}  // namespace vorna::plugin::test
