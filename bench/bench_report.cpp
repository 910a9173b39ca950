// The listing of a 10,000-row, 8-column data grid written to PDF (layout
// over the dataset, then painting), against a bare QPainter loop on a
// QPdfWriter that draws the same texts, lines and boxes at the same positions:
// the time ratio (goal: the listing at most 1.5x the bare loop) and the peak
// heap each needs while it runs. Then what progress reporting costs: the same
// listing laid out, written to CSV (a step a row) and to PDF (a step a page,
// long enough for the dialog to appear) with a progress dialog, against no
// progress at all (goal: at most 3 % more).
#include "framework/listagem5.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/report/csv.h"
#include "platform/report/painter.h"
#include "platform/ui/progress_dialog.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_grid.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench/cpu_time_capture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <string>
#include <vector>

// ---- live and peak heap bytes, counted for every allocation of the process
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void countAlloc(void* p) {
    const long long now =
        liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
        static_cast<long long>(malloc_usable_size(p));
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    countAlloc(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

using namespace vorna;

namespace {

constexpr int kRows = 10000;

class Rows : public db::ClientDataSet {
public:
    Rows() : ClientDataSet("MainTable") {
        addFieldDef("ID_DESTINO_ABATE", db::FieldType::Float);
        addFieldDef("SIGLA", db::FieldType::Text, 10);
        addFieldDef("DESCRICAO", db::FieldType::Text, 60);
        addFieldDef("TIPO_DESTINO", db::FieldType::Text, 1);
        addFieldDef("SITUACAO", db::FieldType::Text, 1);
        addFieldDef("PH_MINIMO", db::FieldType::Float);
        addFieldDef("PH_MAXIMO", db::FieldType::Float);
        addFieldDef("DATA_CADASTRO", db::FieldType::DateTime);
        open();
        disableControls();
        for (int i = 1; i <= kRows; ++i) {
            append();
            fieldByName("ID_DESTINO_ABATE").setAsFloat(i);
            fieldByName("SIGLA").setAsString("D" + std::to_string(i % 997));
            fieldByName("DESCRICAO").setAsString("Destino de abate número " + std::to_string(i));
            fieldByName("TIPO_DESTINO").setAsString(i % 3 ? "D" : "P");
            fieldByName("SITUACAO").setAsString(i % 7 ? "A" : "I");
            fieldByName("PH_MINIMO").setAsFloat(5.4 + (i % 5) * 0.01);
            fieldByName("PH_MAXIMO").setAsFloat(5.9 + (i % 5) * 0.01);
            fieldByName("DATA_CADASTRO").setAsDateTime(db::DateTime::fromParts(2026, 1 + i % 12, 1 + i % 28));
            post();
        }
        first();
        enableControls();
    }
};

struct Setup {
    Rows rows;
    ui::DataSource source;
    ui::DBGrid grid;
    QTemporaryDir dir;
    std::unique_ptr<framework::TF_Listagem5> listing;  // for the progress runs
    Setup() {
        source.setDataSet(&rows);
        grid.setDataSource(&source);
        const std::pair<const char*, int> columns[] = {{"ID_DESTINO_ABATE", 60}, {"SIGLA", 60}, {"DESCRICAO", 220},
                                                        {"TIPO_DESTINO", 40},    {"SITUACAO", 40}, {"PH_MINIMO", 60},
                                                        {"PH_MAXIMO", 60},       {"DATA_CADASTRO", 80}};
        for (const auto& [field, width] : columns) grid.addColumn(field, field, width);
    }
    QString path(const char* name) const { return dir.filePath(name); }
};

// Made and freed in main(), inside the application's life.
std::unique_ptr<Setup> current;
Setup& setup() { return *current; }

// The listing: built from the grid, laid out, written.
void runListing() {
    framework::TF_Listagem5 listing;
    listing.CriaRelatorio(&setup().grid);
    listing.QRLabel1->text = QStringLiteral("Listagem Destino Abate");
    report::writePdf(listing.generate(), setup().path("listing.pdf"));
}

// What the bare loop draws: every primitive of the same listing, as device
// rectangles of a 1200-dpi PDF page, taken once before timing.
struct Drawn {
    int page;
    int kind;  // 0 text, 1 line, 2 box
    QRectF rect;
    QString text;
    int font;
    int flags;
};
struct Plan {
    std::vector<Drawn> items;
    std::vector<QFont> fonts;
    QPageLayout layout;
    int pages = 0;
};

const Plan& plan() {
    static const Plan p = [] {
        framework::TF_Listagem5 listing;
        listing.CriaRelatorio(&setup().grid);
        listing.QRLabel1->text = QStringLiteral("Listagem Destino Abate");
        const report::Document doc = listing.generate();
        Plan out;
        out.fonts = doc.fonts;
        out.layout = doc.pageLayout();
        out.pages = doc.pageCount();
        const double scale = 1200.0 / 96.0;
        const QPointF origin(10 / 25.4 * 1200, 10 / 25.4 * 1200);
        auto map = [&](const QRectF& r) { return QRectF(origin + r.topLeft() * scale, r.size() * scale); };
        for (int i = 0; i < doc.pageCount(); ++i)
            for (const report::Primitive& item : doc.pages[static_cast<std::size_t>(i)].items) {
                if (const auto* t = std::get_if<report::TextBox>(&item)) {
                    if (!t->text.isEmpty())
                        out.items.push_back({i, 0, map(t->rect), t->text, t->font, static_cast<int>(t->alignment)});
                } else if (const auto* l = std::get_if<report::Line>(&item)) {
                    out.items.push_back({i, 1, map(QRectF(l->from, l->to)), {}, 0, 0});
                } else if (const auto* b = std::get_if<report::Box>(&item)) {
                    out.items.push_back({i, 2, map(b->rect), {}, 0, static_cast<int>(b->fill)});
                }
            }
        return out;
    }();
    return p;
}

void runBareLoop() {
    const Plan& p = plan();
    QPdfWriter writer(setup().path("bare.pdf"));
    writer.setResolution(1200);
    writer.setPageLayout(p.layout);
    QPainter painter(&writer);
    int page = 0;
    int font = -1;
    for (const Drawn& d : p.items) {
        if (d.page != page) {
            writer.newPage();
            page = d.page;
        }
        if (d.kind == 0) {
            if (d.font != font) painter.setFont(p.fonts[static_cast<std::size_t>(font = d.font)]);
            painter.setPen(Qt::black);
            painter.drawText(d.rect, d.flags, d.text);
        } else if (d.kind == 1) {
            painter.setPen(QPen(Qt::black, 12.5));
            painter.drawLine(d.rect.topLeft(), d.rect.bottomRight());
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(static_cast<QRgb>(d.flags)));
            painter.drawRect(d.rect);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

void BM_Listing(benchmark::State& state) {
    for (auto _ : state) runListing();
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BareQPainterLoop(benchmark::State& state) {
    plan();
    for (auto _ : state) runBareLoop();
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_Listing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPainterLoop)->Unit(benchmark::kMillisecond);

// The listing built once; each run lays it out (or writes its CSV) anew.
framework::TF_Listagem5& progressListing() {
    Setup& s = setup();
    if (!s.listing) {
        s.listing = std::make_unique<framework::TF_Listagem5>();
        s.listing->CriaRelatorio(&s.grid);
        s.listing->QRLabel1->text = QStringLiteral("Listagem Destino Abate");
    }
    return *s.listing;
}

// The preview's progress: a dialog that appears after half a second, fed every row.
struct WithDialog {
    ui::ProgressDialog dialog{nullptr, QStringLiteral("Visualização"), QStringLiteral("página %1")};
    report::Progress progress() {
        return [this](int done, int total, int count) { return dialog.step(done, total, count); };
    }
};

// CPU time of this thread in milliseconds.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Median over the runs of (time with progress / time without), each pair run
// back to back so that a busy moment of the shared machine hits both alike.
std::map<std::string, double> progressRatio;

template <class Run>
void pairedRuns(benchmark::State& state, const char* name, Run run) {
    std::vector<double> off, on, ratios;
    for (auto _ : state) {
        double start = threadCpuMs();
        run(report::Progress{});
        off.push_back(threadCpuMs() - start);
        WithDialog watcher;
        start = threadCpuMs();
        run(watcher.progress());
        on.push_back(threadCpuMs() - start);
        ratios.push_back(on.back() / off.back());
    }
    state.counters["without_ms"] = median(off);
    state.counters["with_ms"] = median(on);
    state.counters["ratio"] = progressRatio[name] = median(ratios);
    state.SetItemsProcessed(state.iterations() * kRows * 2);
}

void BM_LayoutProgressOnOff(benchmark::State& state) {
    pairedRuns(state, "Layout", [](const report::Progress& progress) {
        benchmark::DoNotOptimize(progressListing().generate(progress));
    });
}

void BM_CsvProgressOnOff(benchmark::State& state) {
    pairedRuns(state, "CSV", [](const report::Progress& progress) {
        report::writeCsv(progressListing(), setup().path("listing.csv"), progress);
    });
}

// Writing the 186 pages lasts past half a second: the dialog appears and paints.
void BM_PdfProgressOnOff(benchmark::State& state) {
    static const report::Document document = progressListing().generate();
    pairedRuns(state, "PDF", [](const report::Progress& progress) {
        report::writePdf(document, setup().path("progress.pdf"), progress);
    });
}

BENCHMARK(BM_LayoutProgressOnOff)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_CsvProgressOnOff)->Unit(benchmark::kMillisecond)->Iterations(41);
BENCHMARK(BM_PdfProgressOnOff)->Unit(benchmark::kMillisecond)->Iterations(9);

// Heap bytes above the starting level at the highest point of one run.
template <class Fn>
double peakMiB(Fn fn) {
    const long long before = liveBytes.load();
    peakBytes.store(before);
    fn();
    return double(peakBytes.load() - before) / (1024.0 * 1024.0);
}

// Growth of the resident set at its highest point during one run (every
// allocation, Qt's own buffers included), measured in a child process so
// that each run starts from the same state.
template <class Fn>
double peakRssMiB(Fn fn) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        long pages = 0, resident = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        const double before = double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
        fn();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double growth = (double(usage.ru_maxrss) - before) / 1024.0;
        if (write(channel[1], &growth, sizeof growth) != sizeof growth) _exit(1);
        _exit(0);
    }
    close(channel[1]);
    double growth = -1;
    if (read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return growth;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    current = std::make_unique<Setup>();
    plan();
    CpuTimeCapture reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double listing = reporter.of("BM_Listing");
    const double bare = reporter.of("BM_BareQPainterLoop");
    if (listing > 0 && bare > 0)
        std::printf("Listing to PDF / bare QPainter loop, CPU time: %.2fx (goal: at most 1.50x)\n", listing / bare);
    for (const auto& [what, ratio] : progressRatio)
        std::printf("%s of %d rows with progress / without, CPU time (median of paired runs): %.3fx "
                    "(goal: at most 1.03x)\n",
                    what.c_str(), kRows, ratio);
    const double listingPeak = peakMiB(runListing);
    const double barePeak = peakMiB(runBareLoop);
    std::printf("Peak heap (operator new) during one run: listing %.1f MiB, bare loop %.1f MiB (%d pages)\n",
                listingPeak, barePeak, plan().pages);
    std::printf("Peak resident growth during one run: listing %.1f MiB, bare loop %.1f MiB\n",
                peakRssMiB(runListing), peakRssMiB(runBareLoop));
    benchmark::Shutdown();
    current.reset();
    return 0;
}
