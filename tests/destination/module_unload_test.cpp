// The built module as the host drives it: the screen opened modelessly and
// left open while the host lets go of the module, and the host going on
// afterwards: drawing its own texts and loading the module again.
#include "tests/host/host_test_support.h"

#include "host/database/host_database.h"
#include "platform/db/engine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QtMath>
#include <QMetaType>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace vorna::destination::test {
namespace {

using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
using ShowFn = void (*)(std::uint32_t, std::uint32_t);
using ExitFn = void (*)();

// The addresses a loaded library's segments take.
struct Extent {
    ElfW(Addr) base = 0;
    std::uintptr_t begin = 0, end = 0;
};

int extentOf(dl_phdr_info* info, size_t, void* data) {
    auto* extent = static_cast<Extent*>(data);
    if (info->dlpi_addr != extent->base) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t from = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t to = from + segment.p_memsz;
        extent->begin = extent->begin ? std::min(extent->begin, from) : from;
        extent->end = std::max(extent->end, to);
    }
    return 1;
}

// The library and its entry points, let go of as the host does it: LibExit,
// then dlclose. The addresses it took are then kept unreadable, so whatever
// still points into it faults at once instead of reading a later load of the
// library at the same place.
class Module {
public:
    Module() {
        library_ = dlopen(VORNA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!library_) throw std::runtime_error(dlerror());
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(library_, "DBSync"));
        show = reinterpret_cast<ShowFn>(dlsym(library_, "Ex_F_DestinoAbate"));
        libExit = reinterpret_cast<ExitFn>(dlsym(library_, "LibExit"));
        if (!dbSync || !show || !libExit) throw std::runtime_error("entry point missing");
        link_map* map = nullptr;
        if (dlinfo(library_, RTLD_DI_LINKMAP, &map) != 0) throw std::runtime_error(dlerror());
        extent_.base = map->l_addr;
        dl_iterate_phdr(extentOf, &extent_);
        if (extent_.begin == 0) throw std::runtime_error("library segments not found");
    }
    ~Module() { unload(); }

    // The types Qt has registered with this library's own description of
    // them: Qt's registry belongs to the process and would keep pointing into
    // the library after it is unloaded.
    QStringList typesRegisteredFromHere() const {
        QStringList names;
        // Ids are handed out in a row; a long run of free ones is the end.
        for (int id = QMetaType::User + 1, free = 0; free < 256; ++id) {
            const QMetaType type(id);
            if (!type.isValid()) {
                ++free;
                continue;
            }
            free = 0;
            const auto at = reinterpret_cast<std::uintptr_t>(type.iface());
            if (at >= extent_.begin && at < extent_.end) names << QString::fromLatin1(type.name());
        }
        return names;
    }

    void unload() {
        if (!library_) return;
        libExit();
        dlclose(library_);
        library_ = nullptr;
        const long page = sysconf(_SC_PAGESIZE);
        const std::uintptr_t begin = extent_.begin & ~std::uintptr_t(page - 1);
        const std::size_t length = extent_.end - begin;
        // Never released: the test program ends soon, and the guard must last.
        void* guard = mmap(reinterpret_cast<void*>(begin), length, PROT_NONE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
        ASSERT_EQ(guard, reinterpret_cast<void*>(begin)) << "the unloaded library is still mapped";
    }
    DBSyncFn dbSync = nullptr;
    ShowFn show = nullptr;
    ExitFn libExit = nullptr;

private:
    void* library_ = nullptr;
    Extent extent_;
};

QList<QWidget*> listasAbertas() {
    QList<QWidget*> abertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_DestinoAbate") && w->isVisible()) abertas << w;
    return abertas;
}

// Pixels of the image darker than mid grey: the glyphs drawn on a white ground.
int pixelsEscuros(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

class ModuleUnload : public hostdb::test::HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        hostdb::loadDemoData(db());
        handle_ = db::EngineSession::get().open(scratch_->url());
    }
    void TearDown() override {
        if (handle_) db::EngineSession::get().close(handle_);
        HostDatabaseTest::TearDown();
    }
    db::Handle handle_ = 0;
};

TEST_P(ModuleUnload, ModelessScreensLeftOpenGoWithTheModule) {
    Module module;
    module.dbSync(0, handle_, 0);
    module.show(0, 0);
    module.show(0, 0x100);  // only the low byte counts: modeless too
    QApplication::processEvents();
    EXPECT_EQ(listasAbertas().size(), 2);
    module.unload();
    QApplication::processEvents();
    EXPECT_EQ(listasAbertas().size(), 0);
}

// The families the module's forms and reports ask for, each written by the
// host itself, so nothing of it lives in the library.
struct Familias {
    const char* nome;
    QStringList familias;
};

TEST_P(ModuleUnload, TheHostDrawsTextAndLoadsTheModuleAgainAfterUnloading) {
    for (int carga = 1; carga <= 2; ++carga) {
        SCOPED_TRACE(carga);
        {
            Module module;
            module.dbSync(0, handle_, 0);
            module.show(0, 0);
            QApplication::processEvents();
            const QList<QWidget*> abertas = listasAbertas();
            ASSERT_EQ(abertas.size(), 1);
            // The screen laid out and painted: its fonts are resolved.
            EXPECT_FALSE(abertas.front()->grab().isNull());
            // The listing printed to the preview and painted there, with the
            // report's fonts; the preview closed from inside its modal loop.
            auto* imprime = abertas.front()->findChild<QAbstractButton*>(QStringLiteral("B_Print"));
            ASSERT_NE(imprime, nullptr);
            QString previa;
            QTimer::singleShot(0, [&previa] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal) return;
                QApplication::processEvents();
                previa = modal->objectName();
                EXPECT_FALSE(modal->grab().isNull());
                modal->close();
            });
            imprime->click();
            QApplication::processEvents();
            EXPECT_EQ(previa, QStringLiteral("F_Preview"));
            const QStringList tipos = module.typesRegisteredFromHere();
            EXPECT_TRUE(tipos.isEmpty()) << tipos.join(QStringLiteral(", ")).toStdString();
            abertas.front()->close();
            QApplication::processEvents();
            EXPECT_TRUE(listasAbertas().isEmpty());
        }
        QApplication::processEvents();

        // The host's own fonts of those families, measured on the screen and
        // at a printer's resolution, and a label painted with each.
        const Familias casos[] = {
            {"formulários", {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}},
            {"relatórios", {"Arial"}},
            {"uma só fonte do formulário", {"MS Sans Serif"}},
        };
        QImage impressora(1, 1, QImage::Format_RGB32);
        impressora.setDotsPerMeterX(qRound(1200 / 0.0254));
        impressora.setDotsPerMeterY(qRound(1200 / 0.0254));
        const QString texto = QStringLiteral("Destino de abate");
        for (const Familias& caso : casos) {
            SCOPED_TRACE(caso.nome);
            for (int tamanho : {8, 9, 10, 14}) {
                for (bool negrito : {false, true}) {
                    SCOPED_TRACE(testing::Message() << tamanho << (negrito ? " pt bold" : " pt"));
                    QFont fonte;
                    fonte.setFamilies(caso.familias);
                    fonte.setPointSize(tamanho);
                    fonte.setBold(negrito);
                    const QFontMetricsF naTela(fonte);
                    const QFontMetricsF impresso(fonte, &impressora);
                    EXPECT_GT(naTela.horizontalAdvance(texto), 0);
                    // 1200 dpi against the screen's 96 or so
                    EXPECT_GT(impresso.horizontalAdvance(texto), 5 * naTela.horizontalAdvance(texto));

                    QLabel rotulo(texto);
                    rotulo.setFont(fonte);
                    rotulo.setAutoFillBackground(true);
                    QPalette paleta = rotulo.palette();
                    paleta.setColor(QPalette::Window, Qt::white);
                    paleta.setColor(QPalette::WindowText, Qt::black);
                    rotulo.setPalette(paleta);
                    rotulo.adjustSize();
                    EXPECT_GE(rotulo.width(), qFloor(naTela.horizontalAdvance(texto)));
                    QImage imagem(rotulo.size(), QImage::Format_ARGB32);
                    imagem.fill(Qt::white);
                    rotulo.render(&imagem);
                    EXPECT_GT(pixelsEscuros(imagem), 0) << "no text drawn";
                }
            }
        }
        // A window of the host's own with text, shown and painted.
        QWidget janela;
        QLabel* titulo = new QLabel(QStringLiteral("Destinos"), &janela);
        titulo->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        janela.show();
        QApplication::processEvents();
        EXPECT_FALSE(janela.grab().isNull());
    }
}

VORNA_FOR_EACH_BACKEND(ModuleUnload);

}  // namespace
}  // namespace vorna::destination::test
