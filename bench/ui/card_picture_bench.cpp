// What a deal costs on screen: every flicker frame is a real drawing of a
// card picture, so a Sluggish deal (405 pictures) must stay well under the
// time a player would notice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPixmap>

#include "platform/qt/card_images.h"
#include "ui/card_picture.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "fivelet_ui_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

platform::CardImages& Images() {
    App();
    static platform::CardImages* images = nullptr;
    if (images == nullptr) {
        images = new platform::CardImages();
        qAddPostRoutine([] {
            delete images;
            images = nullptr;
        });
    }
    return *images;
}

// Counts the paints a widget really gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// One card drawn through a shown picture, as each flicker frame is.
void BM_CardPictureFrame(benchmark::State& state) {
    App();
    ui::CardPicture picture(Images());
    picture.resize(71, 96);
    picture.show();
    QApplication::processEvents();  // the window must be exposed before it paints
    PaintCounter paints(&picture);
    int card = 0;
    for (auto _ : state) {
        picture.showFace(card % 52 + 1);
        ++card;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["paints/frame"] = static_cast<double>(paints.count) / static_cast<double>(card);
}
BENCHMARK(BM_CardPictureFrame);

// A whole deal at the slowest speed: five positions, 80 random faces and the
// real card each, 405 pictures.
void BM_SluggishDeal(benchmark::State& state) {
    App();
    ui::CardPicture pictures[5] = {ui::CardPicture(Images()), ui::CardPicture(Images()),
                                   ui::CardPicture(Images()), ui::CardPicture(Images()),
                                   ui::CardPicture(Images())};
    for (auto& p : pictures) {
        p.resize(71, 96);
        p.show();
    }
    QApplication::processEvents();
    for (auto _ : state) {
        for (int position = 0; position < 5; ++position) {
            for (int frame = 0; frame <= 80; ++frame) {
                pictures[position].showFace((position * 81 + frame) % 52 + 1);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 405);
}
BENCHMARK(BM_SluggishDeal)->Unit(benchmark::kMillisecond);

// The first picture at a new size renders the whole deck once.
void BM_DeckRenderAtNewSize(benchmark::State& state) {
    App();
    platform::CardImages images;
    int width = 40;
    for (auto _ : state) {
        const QSize size(width, width * 4 / 3);
        benchmark::DoNotOptimize(images.face(1, size, 1.0));
        ++width;
    }
}
BENCHMARK(BM_DeckRenderAtNewSize)->Unit(benchmark::kMillisecond);

}  // namespace
