#include "platform/qt/card_images.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QThread>
#include <QTransform>
#include <QtMath>
#include <cstdio>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <zlib.h>

#include "platform/qt/card_drawing.h"

namespace platform {
namespace {

constexpr int kCards = 52;
// Width / height of a poker card, for our own faces.
constexpr qreal kOwnAspect = 2.5 / 3.5;

int SuitOfCard(int card) { return (card - 1) / 13 + 1; }
int RankOfCard(int card) { return card - 13 * (SuitOfCard(card) - 1); }

QString ElementId(int card) {
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    const int rank = RankOfCard(card);
    QString name;
    switch (rank) {
        case 11:
            name = QStringLiteral("jack");
            break;
        case 12:
            name = QStringLiteral("queen");
            break;
        case 13:
            name = QStringLiteral("king");
            break;
        default:
            name = QString::number(rank);
    }
    return QString::fromLatin1(suits[SuitOfCard(card) - 1]) + QLatin1Char('_') + name;
}

// Bounds of an element in the document's coordinates, its parents' transforms applied.
QRectF ElementBounds(QSvgRenderer& renderer, const QString& id) {
    return renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
}

// A deck whose pictures refer to parts Qt Svg cannot find draws blank cards.
// The ace of clubs must at least show something dark.
bool DrawsSomething(QSvgRenderer& renderer, const QString& id) {
    QImage image(40, 56, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, id, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.alpha() > 128 && color.lightness() < 128) return true;
        }
    }
    return false;
}

QPixmap NewPixmap(QSize logicalSize, qreal dpr) {
    const QSize device(qMax(1, qRound(logicalSize.width() * dpr)),
                       qMax(1, qRound(logicalSize.height() * dpr)));
    QPixmap pixmap(device);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Decks that read well at about 71 x 96 pixels, best first.
const char* const kPreferredDecks[] = {"paris.svgz",   "anglo.svgz",        "anglo_modern.svgz",
                                       "plastic.svgz", "neoclassical.svgz", "ornamental.svgz"};

// Some decks use features Qt Svg lacks and it says so for every element; a
// deck we cannot use is quietly replaced by our own faces instead.
QLoggingCategory::CategoryFilter previousFilter = nullptr;
void QuietSvgFilter(QLoggingCategory* category) {
    if (previousFilter != nullptr) previousFilter(category);
    if (qstrcmp(category->categoryName(), "qt.svg") == 0) {
        category->setEnabled(QtWarningMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtDebugMsg, false);
    }
}

// All the places card decks are installed, in the order we look at them.
QStringList DeckFolders() {
    QStringList roots;
    const QString xdg = qEnvironmentVariable("XDG_DATA_DIRS");
    for (const QString& dir : xdg.split(QLatin1Char(':'), Qt::SkipEmptyParts)) roots << dir;
    for (const char* dir : {"/usr/local/share", "/usr/share"}) {
        if (!roots.contains(QLatin1String(dir))) roots << QLatin1String(dir);
    }
    QStringList folders;
    for (const QString& root : roots) folders << root + QStringLiteral("/aisleriot/cards");
    return folders;
}

// Deck files present on this machine, the ones we like first.
QStringList DeckCandidates() {
    const QStringList folders = DeckFolders();
    QStringList candidates;
    for (const char* name : kPreferredDecks) {
        for (const QString& folder : folders) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(name);
            if (QFileInfo(path).isFile()) candidates << path;
        }
    }
    for (const QString& folder : folders) {
        const QStringList found = QDir(folder).entryList(
            {QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
        for (const QString& name : found) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!candidates.contains(path)) candidates << path;
        }
    }
    return candidates;
}

// A real deck unpacks to a few megabytes; a file that would unpack to far more
// is no deck, and reading it whole would cost the game gigabytes.
constexpr qsizetype kMaxDeckBytes = qsizetype{32} << 20;

// The deck's SVG text, unpacked when it is gzip'd; nullopt once it passes
// kMaxDeckBytes, or when it cannot be read.
std::optional<QByteArray> ReadDeck(const QString& deckFile) {
    QFile file(deckFile);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (!file.peek(2).startsWith("\x1f\x8b")) {
        if (file.size() > kMaxDeckBytes) return std::nullopt;
        return file.readAll();
    }
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    QByteArray svg;
    QByteArray in;
    char out[65536];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (z.avail_in == 0) {
            in = file.read(65536);
            if (in.isEmpty()) break;  // cut short: what came is all there is
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = static_cast<uInt>(in.size());
        }
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        svg.append(out, static_cast<qsizetype>(sizeof out - z.avail_out));
        if (svg.size() > kMaxDeckBytes) {
            inflateEnd(&z);
            return std::nullopt;
        }
    }
    inflateEnd(&z);
    return svg;
}

std::unique_ptr<QSvgRenderer> ParseDeck(const QString& deckFile) {
    const std::optional<QByteArray> svg = ReadDeck(deckFile);
    if (!svg) {
        std::fprintf(stderr, "fivelet: card deck %s skipped: it unpacks to more than %lld MB\n",
                     QFile::encodeName(deckFile).constData(),
                     static_cast<long long>(kMaxDeckBytes >> 20));
        return std::make_unique<QSvgRenderer>();
    }
    // The quieting filter is one for the whole program.
    static QMutex quiet;
    const QMutexLocker lock(&quiet);
    previousFilter = QLoggingCategory::installFilter(QuietSvgFilter);
    auto renderer = std::make_unique<QSvgRenderer>(*svg);
    QLoggingCategory::installFilter(previousFilter);
    return renderer;
}

// A parsed SVG is megabytes of small pieces; once it is let go, its pages go
// back to the system instead of waiting for allocations the game never makes.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

CheckedDeck Check(const QString& deckFile) {
    CheckedDeck none;
    if (deckFile.isEmpty() || !QFileInfo(deckFile).isFile()) return none;
    auto renderer = ParseDeck(deckFile);
    if (!renderer->isValid()) return none;
    // Every card must be there, all of one size, or we cannot place them.
    const QRectF ace = ElementBounds(*renderer, ElementId(1));
    if (ace.width() <= 0 || ace.height() <= 0) return none;
    for (int card = 1; card <= kCards; ++card) {
        const QString id = ElementId(card);
        if (!renderer->elementExists(id)) return none;
        const QRectF bounds = ElementBounds(*renderer, id);
        if (qAbs(bounds.width() - ace.width()) > ace.width() * 0.02 ||
            qAbs(bounds.height() - ace.height()) > ace.height() * 0.02) {
            return none;
        }
    }
    if (!DrawsSomething(*renderer, ElementId(1))) return none;
    CheckedDeck deck;
    deck.file = deckFile;
    deck.aspect = ace.width() / ace.height();
    deck.renderer = std::move(renderer);
    return deck;
}

}  // namespace

CardImages::DeckSearch CardImages::SearchDeck() {
    QThread* owner = QThread::currentThread();
    return std::async(std::launch::async, [owner] {
        for (const QString& candidate : DeckCandidates()) {
            CheckedDeck deck = Check(candidate);
            if (deck.renderer) {
                // Drawn with on the thread that asked.
                deck.renderer->moveToThread(owner);
                return deck;
            }
        }
        return CheckedDeck{};
    });
}

CardImages::CardImages(DeckSearch search) : search_(std::move(search)) {}

CardImages::CardImages(const QString& deckFile) : deck_(Check(deckFile)) {}

CardImages::~CardImages() = default;

void CardImages::settle() {
    if (search_.valid()) deck_ = search_.get();
}

QSvgRenderer* CardImages::deckRenderer() {
    settle();
    if (deck_.file.isEmpty()) return nullptr;
    // Checked once already: reading it again needs no new check.
    if (!deck_.renderer) deck_.renderer = ParseDeck(deck_.file);
    return deck_.renderer.get();
}

void CardImages::releaseDeck() {
    settle();
    if (!deck_.renderer) return;
    deck_.renderer.reset();
    ReturnFreedMemory();
}

bool CardImages::hasDeck() {
    settle();
    return !deck_.file.isEmpty();
}

QString CardImages::deckFile() {
    settle();
    return deck_.file;
}

QString CardImages::FindDeck() {
    const QStringList candidates = DeckCandidates();
    return candidates.isEmpty() ? QString() : candidates.first();
}

// The card in the deck's aspect ratio, centred in the picture, on whole device
// pixels so that its edges stay sharp.
QRectF CardImages::cardRect(QSize logicalSize, qreal dpr) {
    const qreal aspect = hasDeck() ? deck_.aspect : kOwnAspect;
    qreal width = logicalSize.width();
    qreal height = width / aspect;
    if (height > logicalSize.height()) {
        height = logicalSize.height();
        width = height * aspect;
    }
    const qreal deviceWidth = qMax(1, qRound(width * dpr));
    const qreal deviceHeight = qMax(1, qRound(height * dpr));
    const qreal left = qRound((logicalSize.width() * dpr - deviceWidth) / 2);
    const qreal top = qRound((logicalSize.height() * dpr - deviceHeight) / 2);
    return {left / dpr, top / dpr, deviceWidth / dpr, deviceHeight / dpr};
}

CardImages::SizeSet& CardImages::setFor(QSize logicalSize, qreal dpr) {
    const SizeKey key{logicalSize.width(), logicalSize.height(), qRound64(dpr * 1000)};
    auto it = cache_.find(key);
    if (it == cache_.end() && !cache_.isEmpty()) {
        // Every card on the table has one size, so a new one means the zoom or the
        // screen changed and the old set is not shown any more.
        cache_.clear();
        ReturnFreedMemory();
    }
    if (it == cache_.end()) {
        it = cache_.insert(key, SizeSet{});
        it->backs.resize(kBackDesignCount);
    }
    return *it;
}

void CardImages::paintFace(QPixmap& pixmap, int card, QSize logicalSize, qreal dpr) {
    const QRectF target = cardRect(logicalSize, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (QSvgRenderer* renderer = deckRenderer()) {
        renderer->render(&painter, ElementId(card), target);
    } else {
        drawing::DrawFace(painter, target, SuitOfCard(card), RankOfCard(card));
    }
}

void CardImages::renderFaces(SizeSet& set, QSize logicalSize, qreal dpr) {
    set.faces.resize(kCards);
    for (int card = 1; card <= kCards; ++card) {
        QPixmap pixmap = NewPixmap(logicalSize, dpr);
        paintFace(pixmap, card, logicalSize, dpr);
        set.faces[card - 1] = pixmap;
    }
    // Every face at this size is kept now.
    releaseDeck();
}

QPixmap CardImages::face(int card, QSize logicalSize, qreal dpr) {
    if (card < 1 || card > kCards || logicalSize.isEmpty() || dpr <= 0) return {};
    SizeSet& set = setFor(logicalSize, dpr);
    if (set.faces.isEmpty()) renderFaces(set, logicalSize, dpr);
    return set.faces[card - 1];
}

QPixmap CardImages::drawFace(int card, QSize logicalSize, qreal dpr) {
    if (card < 1 || card > kCards || logicalSize.isEmpty() || dpr <= 0) return {};
    QPixmap pixmap = NewPixmap(logicalSize, dpr);
    paintFace(pixmap, card, logicalSize, dpr);
    return pixmap;
}

// The deck's card shape at the table's size, and a poker card's (our own faces).
const CardImages::BackArt CardImages::kBackArts[2] = {{162.3, ":/art/card_backs.svg"},
                                                      {145.454, ":/art/card_backs_wide.svg"}};

QPixmap CardImages::back(int design, QSize logicalSize, qreal dpr) {
    if (design < 1 || design > kBackDesignCount || logicalSize.isEmpty() || dpr <= 0) return {};
    SizeSet& set = setFor(logicalSize, dpr);
    QPixmap& pixmap = set.backs[design - 1];
    if (pixmap.isNull()) {
        pixmap = NewPixmap(logicalSize, dpr);
        {
            // Small enough to read again for each new picture; not kept between.
            const QRectF card = cardRect(logicalSize, dpr);
            const qreal height = drawing::BackDesignHeight(card);
            const BackArt* nearest = &kBackArts[0];
            for (const BackArt& art : kBackArts) {
                if (qAbs(art.designHeight - height) < qAbs(nearest->designHeight - height)) {
                    nearest = &art;
                }
            }
            QSvgRenderer art(QString::fromLatin1(nearest->file));
            QPainter painter(&pixmap);
            drawing::DrawBack(painter, card, art, design);
        }
        ReturnFreedMemory();
    }
    return pixmap;
}

}  // namespace platform
