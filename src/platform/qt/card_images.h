#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>
#include <memory>

class QSvgRenderer;

namespace platform {

// Number of the back designs, in menu order: 1 Crown, 2 Butterfly, 3 Monroe,
// 4 Fractal, 5 Smiley, 6 Grey, 7 Dull.
constexpr int kBackDesignCount = 7;

// Card pictures for the table. Faces come from an installed SVG deck when one
// is found and are drawn by our own code otherwise; the backs are our own SVG
// art, built into the program. Every picture is rendered once per (size, device pixel ratio)
// and kept, so a deal that shows hundreds of faces only blits pixmaps.
//
// A picture fills `logicalSize` (device-independent pixels) with the card
// centred in the deck's aspect ratio and transparent around it; the returned
// pixmap has devicePixelRatio() == dpr.
class CardImages {
  public:
    // Uses the best deck installed that we can read (FindDeck() first), or
    // our own faces when there is none.
    CardImages();
    // Uses this deck file (.svg or .svgz); a missing or unreadable file, or the
    // empty text, gives our own faces.
    explicit CardImages(const QString& deckFile);
    ~CardImages();
    CardImages(const CardImages&) = delete;
    CardImages& operator=(const CardImages&) = delete;

    // Face of card 1..52; a null pixmap for any other number or an empty size.
    QPixmap face(int card, QSize logicalSize, qreal dpr);
    // Back design 1..7; a null pixmap for any other number or an empty size.
    QPixmap back(int design, QSize logicalSize, qreal dpr);

    // True when the faces come from an SVG deck.
    bool hasDeck() const;
    QString deckFile() const { return deckFile_; }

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

    bool load(const QString& deckFile);
    SizeSet& setFor(QSize logicalSize, qreal dpr);
    QRectF cardRect(QSize logicalSize, qreal dpr) const;
    void renderFaces(SizeSet& set, QSize logicalSize, qreal dpr);

    QString deckFile_;
    QSvgRenderer& backArt();

    std::unique_ptr<QSvgRenderer> renderer_;
    std::unique_ptr<QSvgRenderer> backArt_;  // read when a back is first drawn
    qreal deckAspect_ = 0;                   // width / height of one card of the deck
    QHash<SizeKey, SizeSet> cache_;
};

}  // namespace platform
