/*
 * Checks the card faces and backs by looking at their pixels, since there is no other record of
 * what was drawn. Pictures are turned into one pixel format and then compared as bytes, measured
 * by their opaque area, or counted for dark and red pixels. The tests of faces run twice, once
 * with an installed SVG deck and once with the built-in faces, and the deck half is skipped where
 * no deck is found. Other tests use a pixmap's cache key to tell a kept picture from one drawn
 * again. The rest covers loading and refusing deck files and the art behind the backs.
 */
#include "platform/qt/card_images.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "platform/qt/card_drawing.h"

namespace {

// The picture size of a card at 96 dpi.
const QSize kPicture(71, 96);

// A common format lets pictures be compared byte by byte, whatever format the pixmap uses inside.
QImage ImageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Copies the whole pixel buffer. With four bytes to a pixel the rows carry no padding, so equal
// pictures give equal bytes.
QByteArray Bytes(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// The smallest rectangle round the pixels that are not fully clear, in device pixels. Uniting with
// a null rectangle gives the other one, so the first hit starts it, and a clear picture gives an
// invalid result.
QRect OpaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// White fails on green and blue although its red is high: (255, 255, 255) is not red, (200, 30,
// 40) is.
bool IsRed(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 110; }
// The test for red is needed besides the grey level: (255, 80, 100) has a grey of 143, too light
// for ink by that alone. Pixels at half opacity or less are left out.
bool IsInk(QRgb p) { return qAlpha(p) > 128 && (qGray(p) < 100 || IsRed(p)); }

// Red pixels are counted in both numbers, so `red` is never more than `ink`.
struct InkCount {
    int ink = 0;
    int red = 0;
};

InkCount CountInk(const QImage& image) {
    InkCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (IsInk(p)) ++count.ink;
            if (qAlpha(p) > 128 && IsRed(p)) ++count.red;
        }
    }
    return count;
}

// Every behaviour below holds for faces from the installed deck and for our own.
class FaceSource : public ::testing::TestWithParam<bool> {
  protected:
    // For the parameter false `deck_` stays empty, which makes CardImages use its own faces. A
    // skip here also keeps the test body from running.
    void SetUp() override {
        if (GetParam()) {
            deck_ = platform::CardImages::FindDeck();
            if (deck_.isEmpty()) GTEST_SKIP() << "no card deck installed";
        }
    }
    QString deck_;
};

TEST_P(FaceSource, EachCardHasItsOwnFaceAtTheAskedSize) {
    platform::CardImages images(deck_);
    // Guards against a deck that fails to load: the built-in faces would then quietly be tested
    // twice.
    ASSERT_EQ(images.hasDeck(), GetParam());
    for (const qreal dpr : {1.0, 2.0}) {
        QSet<QByteArray> seen;
        for (int card = 1; card <= 52; ++card) {
            const QPixmap face = images.face(card, kPicture, dpr);
            ASSERT_FALSE(face.isNull()) << card;
            // The size asked for is in logical pixels and the pixmap's own size in device pixels,
            // so 71 x 96 at a ratio of 2 gives 142 x 192.
            EXPECT_EQ(face.size(), kPicture * dpr) << card;
            EXPECT_EQ(face.devicePixelRatio(), dpr);
            seen.insert(Bytes(ImageOf(face)));
        }
        // Two cards with the same picture would fall together in the set and leave fewer than 52.
        EXPECT_EQ(seen.size(), 52) << "dpr " << dpr;
    }
}

// Clubs, diamonds, hearts, spades, thirteen each, ace first: the pip cards
// of the middle two suits are red, and a ten carries more pips than a two.
TEST_P(FaceSource, CardsAreNumberedSuitBySuitAceFirst) {
    platform::CardImages images(deck_);
    for (int suit = 1; suit <= 4; ++suit) {
        const bool red = suit == 2 || suit == 3;
        // Stops at ten, because the court cards may carry colours that say nothing of their suit.
        for (int rank = 1; rank <= 10; ++rank) {
            // Cards count from 1, so suit 3 and rank 1 give 13 * 2 + 1 = 27, the ace of hearts.
            const int card = 13 * (suit - 1) + rank;
            const InkCount count = CountInk(ImageOf(images.face(card, kPicture, 2.0)));
            // The margin of 20 pixels allows a few stray reddish ones on a black card.
            EXPECT_EQ(count.red > 20, red) << "card " << card;
        }
        const int two = CountInk(ImageOf(images.face(13 * (suit - 1) + 2, kPicture, 2.0))).ink;
        const int six = CountInk(ImageOf(images.face(13 * (suit - 1) + 6, kPicture, 2.0))).ink;
        const int ten = CountInk(ImageOf(images.face(13 * (suit - 1) + 10, kPicture, 2.0))).ink;
        EXPECT_LT(two, six) << "suit " << suit;
        EXPECT_LT(six, ten) << "suit " << suit;
    }
}

// The card keeps its own shape inside the picture, centred, with the rest clear.
TEST_P(FaceSource, CardIsCentredInThePicture) {
    platform::CardImages images(deck_);
    const QSize wide(120, 96);  // far wider than any card
    const QImage face = ImageOf(images.face(1, wide, 1.0));
    const QRect card = OpaqueBounds(face);
    ASSERT_TRUE(card.isValid());
    // The picture is so wide that the height sets the scale: the card fills all 96 rows and leaves
    // clear bands left and right.
    EXPECT_EQ(card.height(), 96);
    EXPECT_LT(card.width(), 96);
    // right() is the last column inside the rectangle, hence the extra 1. A card from column 25 to
    // 94 leaves 25 columns on the left and 120 - 1 - 94 = 25 on the right. One pixel of difference
    // is allowed for rounding.
    EXPECT_LE(qAbs(card.left() - (wide.width() - 1 - card.right())), 1);
    EXPECT_EQ(qAlpha(face.pixel(0, 48)), 0);
    EXPECT_EQ(qAlpha(face.pixel(wide.width() / 2, 48)), 255);
}

INSTANTIATE_TEST_SUITE_P(DeckAndOwn, FaceSource, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Deck" : "OwnFaces"; });

// Which picture of the deck each number shows: suits in the order clubs,
// diamonds, hearts, spades, and within a suit ace, two .. ten, jack, queen, king.
TEST(CardImages, DeckCardsAreTheDecksOwnPictures) {
    const QString deck = platform::CardImages::FindDeck();
    if (deck.isEmpty()) GTEST_SKIP() << "no card deck installed";
    platform::CardImages images(deck);
    // A second renderer on the same deck draws each element by its id, as a reference that does
    // not pass through CardImages.
    QSvgRenderer renderer(deck);
    const struct {
        int card;
        const char* id;
    } cases[] = {{1, "club_1"},      {2, "club_2"},     {10, "club_10"},       {11, "club_jack"},
                 {13, "club_king"},  {14, "diamond_1"}, {25, "diamond_queen"}, {27, "heart_1"},
                 {37, "heart_jack"}, {40, "spade_1"},   {51, "spade_queen"},   {52, "spade_king"}};
    for (const auto& c : cases) {
        const QImage face = ImageOf(images.face(c.card, kPicture, 1.0));
        const QRect bounds = OpaqueBounds(face);
        QImage expected(face.size(), QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        // Drawn into the area the face was found to cover, so the comparison does not depend on
        // how the card is placed in the picture.
        renderer.render(&painter, QLatin1String(c.id), QRectF(bounds));
        painter.end();
        qint64 difference = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QRgb a = face.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                difference += qAbs(qGray(a) - qGray(b)) + qAbs(qAlpha(a) - qAlpha(b));
            }
        }
        // The average difference per pixel in grey and opacity together. For 71 x 96 = 6816 pixels
        // the sum must stay below 27264, which leaves room for smoothed edges but not for another
        // card.
        EXPECT_LT(difference / (face.width() * face.height()), 4) << c.id;
    }
}

// The search on its own thread ends with the deck a direct read picks, and
// letting the parsed deck go changes no picture drawn after.
TEST(CardImages, BackgroundSearchAndReleasedDeckDrawTheSameFaces) {
    const QString deck = platform::CardImages::FindDeck();
    if (deck.isEmpty()) GTEST_SKIP() << "no card deck installed";
    platform::CardImages direct(deck);
    platform::CardImages searched(platform::CardImages::SearchDeck());
    EXPECT_TRUE(searched.hasDeck());
    EXPECT_EQ(Bytes(ImageOf(searched.face(40, kPicture, 1.0))),
              Bytes(ImageOf(direct.face(40, kPicture, 1.0))));

    // Parsed again for a size not drawn yet.
    searched.releaseDeck();
    // No picture of this size has been drawn yet, so none can come from those kept, and the
    // released deck has to be read again.
    const QSize larger(142, 192);
    EXPECT_EQ(Bytes(ImageOf(searched.face(12, larger, 2.0))),
              Bytes(ImageOf(direct.face(12, larger, 2.0))));
    EXPECT_EQ(Bytes(ImageOf(searched.back(5, larger, 1.0))),
              Bytes(ImageOf(direct.back(5, larger, 1.0))));
}

TEST(CardImages, DrawnFaceIsTheKeptFaceButNotKept) {
    // The empty path stands for the built-in faces, so both sources are covered, or the built-in
    // ones twice where no deck is installed.
    for (const QString& deck : {platform::CardImages::FindDeck(), QString()}) {
        platform::CardImages images(deck);
        const QPixmap kept = images.face(26, kPicture, 2.0);
        const QPixmap once = images.drawFace(26, kPicture, 2.0);
        EXPECT_EQ(Bytes(ImageOf(once)), Bytes(ImageOf(kept))) << deck.toStdString();
        EXPECT_EQ(once.devicePixelRatio(), 2.0);
        // Each call draws a new pixmap, so the keys differ although the pixels are the same.
        EXPECT_NE(images.drawFace(26, kPicture, 2.0).cacheKey(), once.cacheKey());
        EXPECT_TRUE(images.drawFace(53, kPicture, 1.0).isNull());
    }
}

TEST(CardImages, UnusableDeckGivesOwnFaces) {
    QTemporaryDir dir;
    const QString notSvg = dir.filePath(QStringLiteral("broken.svgz"));
    QFile file(notSvg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a deck");
    file.close();
    // A valid picture, but without the cards in it.
    const QString noCards = dir.filePath(QStringLiteral("nocards.svg"));
    QFile svg(noCards);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    // It does contain an element named club_1, so finding that one id must not be enough to accept
    // a file as a deck.
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
              R"(<rect id="club_1" width="10" height="10"/></svg>)");
    svg.close();

    for (const QString& path : {QStringLiteral("/nonexistent/deck.svgz"), notSvg, noCards}) {
        platform::CardImages images(path);
        EXPECT_FALSE(images.hasDeck()) << path.toStdString();
        const QPixmap face = images.face(27, kPicture, 1.0);
        EXPECT_EQ(face.size(), kPicture);
        // Card 27 is 13 * 2 + 1, the first of the third suit. Its red shows that a real face was
        // drawn and not just a blank of the right size.
        EXPECT_GT(CountInk(ImageOf(face)).red, 20);  // the ace of hearts, drawn by us
    }
}

// A compressed deck that unpacks to far more than any deck is skipped with a
// note, before it costs the memory; one just inside the bound is read.
TEST(CardImages, ADeckThatUnpacksTooFarIsSkippedWithANote) {
    QTemporaryDir dir;
    const QByteArray head =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><!-- )";
    const QByteArray tail = R"( --><rect id="club_1" width="10" height="10"/></svg>)";
    // 32 shifted left by 20 is 33554432 bytes, or 32 MiB, counted after unpacking.
    const qsizetype bound = qsizetype{32} << 20;
    for (const bool over : {false, true}) {
        // The comment in the SVG is filled so that head, padding and tail together come to exactly
        // the bound, or to one byte more when `over` is set.
        const QByteArray padding(bound - head.size() - tail.size() + (over ? 1 : 0), 'x');
        const QString path =
            dir.filePath(over ? QStringLiteral("bomb.svgz") : QStringLiteral("large.svgz"));
        gzFile out = gzopen(QFile::encodeName(path).constData(), "wb9");
        ASSERT_NE(out, nullptr);
        for (const QByteArray* part : {&head, &padding, &tail})
            gzwrite(out, part->constData(), static_cast<unsigned>(part->size()));
        gzclose(out);
        // The run of equal letters packs down to very little, so the size on disk cannot be what
        // tells the two files apart.
        ASSERT_LT(QFileInfo(path).size(), 200000);

        // The deck is loaded in the constructor, so the capture has to be started before it and
        // read straight after.
        testing::internal::CaptureStderr();
        platform::CardImages images(path);
        const std::string note = testing::internal::GetCapturedStderr();
        // Neither file is a usable deck, as both hold only club_1. Just the note tells a file
        // skipped for its size from one that was read and found lacking.
        EXPECT_FALSE(images.hasDeck());
        EXPECT_EQ(note.find("card deck " + path.toStdString() + " skipped") != std::string::npos,
                  over)
            << note;
    }
}

TEST(CardImages, RepeatedRequestsReturnTheCachedPixmap) {
    platform::CardImages images(QString{});
    // Equal cache keys mean that the same pixmap data was handed out again; a newly drawn pixmap
    // has another key even when its pixels match.
    const QPixmap first = images.face(7, kPicture, 1.0);
    EXPECT_EQ(images.face(7, kPicture, 1.0).cacheKey(), first.cacheKey());
    const QPixmap back = images.back(3, kPicture, 1.0);
    EXPECT_EQ(images.back(3, kPicture, 1.0).cacheKey(), back.cacheKey());
    // Another pixel ratio is another set of pictures.
    EXPECT_NE(images.face(7, kPicture, 2.0).cacheKey(), first.cacheKey());
    EXPECT_EQ(images.face(7, kPicture, 2.0).size(), kPicture * 2);
}

// Zooming through every step keeps only the size in use.
TEST(CardImages, OnlyTheSizeUsedLastIsKept) {
    platform::CardImages images(QString{});
    const QSize small(40, 56), large(80, 112);
    const QPixmap smallFace = images.face(7, small, 1.0);
    const QPixmap smallBack = images.back(2, small, 1.0);
    EXPECT_EQ(images.face(8, small, 1.0).size(), small);
    EXPECT_EQ(images.back(2, small, 1.0).cacheKey(), smallBack.cacheKey());
    // Faces and backs of one size and pixel ratio share a single entry.
    EXPECT_EQ(images.keptSizeCount(), 1);

    // Asking for one back in the new size drops the small pictures of both kinds, so the face
    // below has to be drawn again, with a new key but the same bytes.
    images.back(2, large, 1.0);
    EXPECT_EQ(images.keptSizeCount(), 1);
    const QPixmap again = images.face(7, small, 1.0);
    EXPECT_NE(again.cacheKey(), smallFace.cacheKey());
    EXPECT_EQ(Bytes(ImageOf(again)), Bytes(ImageOf(smallFace)));
    EXPECT_NE(images.back(2, small, 1.0).cacheKey(), smallBack.cacheKey());

    // Another pixel ratio is another size.
    images.face(7, small, 2.0);
    // The request at ratio 2 has pushed out the pictures at ratio 1, so this one is new as well.
    EXPECT_NE(images.face(7, small, 1.0).cacheKey(), again.cacheKey());
    // Six sizes, from 30 x 42 up to 130 x 182, and only the last may remain.
    for (int w = 30; w <= 130; w += 20) images.face(1, QSize(w, w * 7 / 5), 1.0);
    EXPECT_EQ(images.keptSizeCount(), 1);
}

TEST(CardImages, SevenDifferentBacksOfTheSameShapeAsTheFaces) {
    platform::CardImages images;  // whatever deck this machine has
    const QRect faceShape = OpaqueBounds(ImageOf(images.face(1, kPicture, 1.0)));
    for (const qreal dpr : {1.0, 2.0}) {
        QSet<QByteArray> seen;
        for (int design = 1; design <= platform::kBackDesignCount; ++design) {
            const QPixmap back = images.back(design, kPicture, dpr);
            ASSERT_EQ(back.size(), kPicture * dpr) << design;
            const QImage image = ImageOf(back);
            // The shape of the face was measured at ratio 1. At ratio 2 the bounds are in twice as
            // many device pixels and could not be equal.
            if (dpr == 1.0) {
                EXPECT_EQ(OpaqueBounds(image), faceShape) << design;
            }
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
            seen.insert(Bytes(image));
        }
        EXPECT_EQ(seen.size(), platform::kBackDesignCount);
    }
}

TEST(CardImages, BackArtHoldsEveryDesignAndEveryFractalDepth) {
    QSvgRenderer art(QStringLiteral(":/art/card_backs.svg"));
    ASSERT_TRUE(art.isValid());
    QStringList ids;
    for (int design = 1; design <= platform::kBackDesignCount; ++design) {
        ids << QStringLiteral("back_%1").arg(design);
    }
    // Design 4 is the fractal, which has one element for each of its six depths besides its plain
    // id.
    for (int depth = 1; depth <= 6; ++depth) ids << QStringLiteral("back_4_depth_%1").arg(depth);
    for (const QString& id : ids) EXPECT_TRUE(art.elementExists(id)) << id.toStdString();
}

// Every art is drawn on a view box 100 units wide, and its height must be the one listed beside
// it. If the two drift apart, the back is stretched on the card.
TEST(CardImages, EachBackArtIsLaidOutForTheShapeItIsListedFor) {
    for (const auto& art : platform::CardImages::kBackArts) {
        QSvgRenderer renderer(QString::fromLatin1(art.file));
        ASSERT_TRUE(renderer.isValid()) << art.file;
        EXPECT_NEAR(renderer.viewBoxF().width(), 100, 0.01) << art.file;
        EXPECT_NEAR(renderer.viewBoxF().height(), art.designHeight, 0.01) << art.file;
    }
}

// Each card shape draws from the art laid out for it: the smiley stays round
// on our own, wider faces as on the deck's, instead of one art squeezed.
TEST(CardImages, BackDesignsKeepTheirProportionsOnEveryCardShape) {
    for (const QString& deck : {platform::CardImages::FindDeck(), QString()}) {
        platform::CardImages images(deck);
        const QImage back = ImageOf(images.back(5, QSize(146, 196), 2.0));
        QRect face;  // the smiley's yellow disc
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x) {
                const QRgb p = back.pixel(x, y);
                // Yellow needs strong red and green with little blue; the low limit on blue keeps
                // the white of the card out.
                if (qRed(p) > 200 && qGreen(p) > 150 && qBlue(p) < 90) face |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(face.isEmpty()) << deck.toStdString();
        // A round disc is as wide as it is high. The ratio may be off by 0.03, enough for whole
        // pixels at this size but not for art squeezed to another shape.
        EXPECT_NEAR(qreal(face.width()) / face.height(), 1.0, 0.03) << deck.toStdString();
    }
}

// The fractal's depth follows the picture's pixels; at every size the design
// shows inside the white margin, not the bare card.
TEST(CardImages, FractalBackShowsItsDesignAtEverySize) {
    platform::CardImages images(QString{});
    for (const int width : {16, 40, 71, 150, 300, 600}) {
        const QSize size(width, width * 4 / 3);
        const QImage image = ImageOf(images.back(4, size, 1.0));
        // A point 15 percent in from the left at half height, past the white margin: column 2 at a
        // width of 16, column 90 at 600.
        const QRgb ground = image.pixel(width * 15 / 100, size.height() / 2);
        EXPECT_EQ(qAlpha(ground), 255) << width;
        EXPECT_LT(qGray(ground), 100) << width << ": the dark ground, not the white card";
    }
}

TEST(CardImages, NumbersOutsideTheRangesGiveNoPicture) {
    platform::CardImages images(QString{});
    // 0 and 53 lie just outside the cards 1 to 52, as 0 and 8 do for the seven backs. The answer
    // is a null pixmap, which callers can test for.
    for (const int card : {0, 53, -1}) EXPECT_TRUE(images.face(card, kPicture, 1.0).isNull());
    for (const int design : {0, 8}) EXPECT_TRUE(images.back(design, kPicture, 1.0).isNull());
    // A valid card in a picture without width gives a null pixmap too.
    EXPECT_TRUE(images.face(1, QSize(0, 96), 1.0).isNull());
}

}  // namespace
