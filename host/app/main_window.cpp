/*
 * Shows the session's user, company, language and database, and opens the module's screen from the
 * menu. Both entries for that screen go through openDestinations to callModule, which turns an
 * exception into a message box. The window asks hasScreen() only in its constructor, so the module
 * must be loaded before the window is made.
 */
#include "host/app/main_window.h"

#include "host/app/about_box.h"
#include "host/app/host_texts.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <exception>

namespace vorna::host {
namespace {

// Each name is in its own language and so is not passed through hostText; a number other than 2 or
// 3 reads as Portuguese.
QString languageName(int language) {
    switch (language) {
        case 2: return "Español";
        case 3: return "English";
        default: return "Português";
    }
}

}  // namespace

// options is copied, but module is kept by reference and must outlive the window.
MainWindow::MainWindow(const HostOptions& options, const QString& databaseUser, ModuleLoader& module)
    : options_(options), module_(module) {
    setObjectName("HostMainWindow");
    setWindowTitle("Vorna ERP");
    resize(640, 300);

    auto* central = new QWidget(this);
    auto* form = new QFormLayout(central);
    form->addRow(hostText("Usuário:"), new QLabel(databaseUser, central));
    form->addRow(hostText("Empresa:"), new QLabel(QString::number(options.company), central));
    form->addRow(hostText("Idioma:"), new QLabel(languageName(options.language), central));
    form->addRow(hostText("Banco de dados:"), new QLabel(displayUrl(options.database), central));
    setCentralWidget(central);

    QMenu* menu = menuBar()->addMenu(hostText("&Cadastros"));
    QAction* modal = menu->addAction(hostText("Destinos de &Abate..."));
    QAction* modeless = menu->addAction(hostText("Destinos de Abate (janela &livre)"));
    menu->addSeparator();
    QAction* quit = menu->addAction(hostText("&Sair"));
    quit->setShortcut(QKeySequence("Ctrl+Q"));
    connect(modal, &QAction::triggered, this, [this] { openDestinations(true); });
    connect(modeless, &QAction::triggered, this, [this] { openDestinations(false); });
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(hostText("Aj&uda"));
    QAction* about = help->addAction(hostText("&Sobre o Vorna ERP..."));
    about->setObjectName("Sobre1");
    connect(about, &QAction::triggered, this, [this] { aboutBox(this)->exec(); });

    // With no screen entry point both actions are disabled and the status bar gives the loader's
    // reason.
    modal->setEnabled(module_.hasScreen());
    modeless->setEnabled(module_.hasScreen());
    statusBar()->showMessage(module_.hasScreen() ? hostText("Módulo carregado.") : module_.missingEntry());
}

void MainWindow::openDestinations(bool modal) {
    callModule([this, modal] { module_.showDestinations(modal); });
}

void MainWindow::callModule(const std::function<void()>& call) {
    try {
        // Menu clicks arrive through Qt's event loop, which an exception must not cross, so both
        // kinds are caught: those from std::exception with their text, others with a fixed one.
        call();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, hostText("Erro"), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(this, hostText("Erro"), hostText("Erro desconhecido no módulo."));
    }
}

}  // namespace vorna::host
