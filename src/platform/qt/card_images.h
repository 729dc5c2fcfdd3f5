#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>
#include <future>
#include <memory>

class QSvgRenderer;

namespace platform {

// A deck file that has been read and checked: every card there, all of one
// shape. `renderer` holds it parsed; the file is empty when none was usable.
struct CheckedDeck {
    QString file;
    qreal aspect = 0;  // width / height of one card
    std::unique_ptr<QSvgRenderer> renderer;
};

// Number of the back designs, in menu order: 1 Crown, 2 Butterfly, 3 Monroe,
// 4 Fractal, 5 Smiley, 6 Grey, 7 Dull.
constexpr int kBackDesignCount = 7;

// Card pictures for the table. Faces come from an installed SVG deck when one
// is found and are drawn by our own code otherwise; the backs are our own SVG
// art, built into the program. Every picture is rendered once per (size,
// device pixel ratio) and kept, so a deal that shows hundreds of faces only
// blits pixmaps. Only the size used last is kept: a set at the largest zoom
// is megabytes, and a size left behind is seldom asked for again. The parsed
// deck and art are let go once the pictures drawn from them are kept, and read
// again only for a size not drawn yet.
//
// A picture fills `logicalSize` (device-independent pixels) with the card
// centred in the deck's aspect ratio and transparent around it; the returned
// pixmap has devicePixelRatio() == dpr.
class CardImages {
  public:
    // Reads and checks the installed decks in FindDeck()'s order on a thread
    // of its own; the result is the best one we can use, or none. Needs the
    // application object (the check draws).
    using DeckSearch = std::future<CheckedDeck>;
    static DeckSearch SearchDeck();

    // Uses the deck `search` finds (our own faces when there is none); the
    // first picture that needs it waits for the search.
    explicit CardImages(DeckSearch search = SearchDeck());
    // Uses this deck file (.svg or .svgz); a missing or unreadable file, or the
    // empty text, gives our own faces.
    explicit CardImages(const QString& deckFile);
    ~CardImages();
    CardImages(const CardImages&) = delete;
    CardImages& operator=(const CardImages&) = delete;

    // Face of card 1..52; a null pixmap for any other number or an empty size.
    // The first face at a size renders all 52 at that size.
    QPixmap face(int card, QSize logicalSize, qreal dpr);
    // The same picture, drawn afresh and not kept: for a picture made once.
    // The deck stays parsed for the next one until releaseDeck().
    QPixmap drawFace(int card, QSize logicalSize, qreal dpr);
    // Lets go of the parsed deck; a face not drawn yet reads it again.
    void releaseDeck();
    // Back design 1..7; a null pixmap for any other number or an empty size.
    QPixmap back(int design, QSize logicalSize, qreal dpr);

    // How many (size, pixel ratio) sets of pictures are kept.
    int keptSizeCount() const { return static_cast<int>(cache_.size()); }
    // True when the faces come from an SVG deck.
    bool hasDeck();
    QString deckFile();

    // The back art for each card shape: its file and the height of its view
    // box (the designs are 100 units wide). A card takes the nearest shape.
    struct BackArt {
        qreal designHeight;
        const char* file;
    };
    static const BackArt kBackArts[2];

    // The deck installed on this machine that we like best, or the empty text.
    // Looks in $XDG_DATA_DIRS/aisleriot/cards, /usr/local/share and /usr/share.
    static QString FindDeck();

  private:
    struct SizeKey {
        int width;
        int height;
        qint64 dprMilli;
        bool operator==(const SizeKey&) const = default;
    };
    friend size_t qHash(const SizeKey& key, size_t seed) noexcept {
        return qHashMulti(seed, key.width, key.height, key.dprMilli);
    }
    struct SizeSet {
        QVector<QPixmap> faces;  // 52, rendered together on first use
        QVector<QPixmap> backs;  // 7, rendered as asked
    };

    void settle();
    QSvgRenderer* deckRenderer();
    SizeSet& setFor(QSize logicalSize, qreal dpr);
    QRectF cardRect(QSize logicalSize, qreal dpr);
    void paintFace(QPixmap& pixmap, int card, QSize logicalSize, qreal dpr);
    void renderFaces(SizeSet& set, QSize logicalSize, qreal dpr);

    DeckSearch search_;  // valid until its result is taken into deck_
    CheckedDeck deck_;   // its renderer only while pictures are being drawn
    QHash<SizeKey, SizeSet> cache_;
};

}  // namespace platform
