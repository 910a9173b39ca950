#pragma once
#include "host/app/host_options.h"
#include "host/app/module_loader.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>

class QLabel;

namespace vorna::host {

// The host ERP's stand-in: shows who and where the session is and opens the
// module's screen from its menu.
class MainWindow : public QMainWindow {
public:
    MainWindow(const HostOptions& options, const QString& databaseUser, ModuleLoader& module);

    void openDestinations(bool modal);

private:
    // Runs a call into the module; an exception it lets through is shown.
    void callModule(const std::function<void()>& call);

    HostOptions options_;
    ModuleLoader& module_;
};

}  // namespace vorna::host
