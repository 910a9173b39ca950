#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorna::plugin {

// The module's own application object: owns the module's long-lived forms
// (as Qt children) and its hidden window; destroyed at unload with whatever
// it still owns.
class TModuleApplication : public QObject {
public:
    TModuleApplication();
    ~TModuleApplication() override;

    // The hidden window, created on first use.
    QWidget* handle();

private:
    QPointer<QWidget> window_;
};

}  // namespace vorna::plugin
