/*
 * Turns the window's clicks into changes of the hand, deck and sheet, and shows them through view_
 * and ports_. dealPhase_ steers the play: 0 until a player is named, 2 when Deal deals a new hand,
 * 3 while a hand is played. A hand runs from OnDealClick through DealHand and DrawCards to
 * OnBoxClick, which fills a box and shuffles for the next hand or ends the game. Handlers that
 * cause several record events bracket them with HoldRecord and WriteHeld. While restoring_ is set,
 * sounds and flashed faces are left out.
 */
#include "game/game.h"

#include <cstdint>
#include <string>

namespace game {

namespace {

constexpr char kTitle[] = "Fivelet";

// Random faces flashed before each dealt card, by dealing speed 1..5.
constexpr int kFlickerBySpeed[6] = {0, 80, 50, 30, 15, 1};
constexpr int kDefaultSpeed = 3;

void SetPanelColours(PanelState& panel, uint32_t back, uint32_t text) {
    panel.backColour = back;
    panel.textColour = text;
}

}  // namespace

// numbered_ is not built yet at this point, but the other constructor only binds a reference to
// it. ShuffleDeck later compares addresses to tell whether decks follow the game number.
Game::Game(Ports& ports, RandomSource& random, settings::SettingsStore& settings,
           highscores::HighScores& highScores, records::Record* record)
    : Game(ports, random, numbered_, settings, highScores, record) {}

// With no record given, record_ refers to noRecord_, so it always names an object. This relies on
// noRecord_ being declared before record_ in the class.
Game::Game(Ports& ports, RandomSource& random, DeckOrder& order, settings::SettingsStore& settings,
           highscores::HighScores& highScores, records::Record* record)
    : ports_(ports),
      random_(random),
      order_(order),
      settings_(settings),
      highScores_(highScores),
      record_(record != nullptr ? *record : noRecord_) {
    // The panels as the window is laid out, before the first sheet set-up.
    for (int b = 1; b <= kBoxCount; ++b) view_.box[b].enabled = false;
    // The needed panels get no caption here, because their numbers depend on the value table that
    // PrepareSheet loads.
    for (int c = 1; c <= kColumnCount; ++c) {
        view_.subtotal[c].caption = "0";
        view_.bonus[c].caption = "0";
        view_.total1[c].caption = "0";
        view_.total2[c].caption = "0";
    }
    view_.grandtot.caption = "0";
}

// ---- start-up and the main window --------------------------------------------

void Game::OnMainWindowLoad() {
    cardBack_ = settings::ReadCardBacks(settings_);
    columnCount_ = settings::ReadColumns(settings_);
    const int speed = settings::ReadDealSpeed(settings_);
    view_.dspeedChecked.fill(false);
    view_.dspeedChecked[speed] = true;
    SetDealSpeed(speed);
    soundOn_ = settings::ReadSound(settings_);
    view_.soundChecked = soundOn_ == 1;
    view_.numcolumnsChecked.fill(false);
    view_.numcolumnsChecked[columnCount_] = true;
    view_.cbackChecked.fill(false);
    view_.cbackChecked[cardBack_] = true;
    // Needs the options read above: columnCount_ decides which columns are coloured as in play,
    // and cardBack_ which back is drawn on the five cards.
    PrepareSheet();
    // So that a requirement changed in the values dialog before the first
    // game shows at the next repaint, as it does in every later game.
    for (int c = 1; c <= columnCount_; ++c) sheet_.RequireFullBonus(c, valueTable_);
    playerName_ = settings::ReadTextSetting(settings::kConfiguration, "name", "noname", settings_);
    // With an empty name dealPhase_ stays 0, and painting the window then does not enable Deal.
    if (!playerName_.empty()) {
        view_.playerCaption = playerName_;
        dealPhase_ = 2;
    }
    // These two come last because they build on the values, sheet and high-score tables that
    // PrepareSheet has set up.
    CompletePendingTopTen();
    ResumeFromRecord();
}

void Game::OnMainWindowPaint() {
    if (dealPhase_ == 2) {
        view_.playerCaption = playerName_;
        view_.deal.enabled = true;
    }
    RefreshNeededPanels();
}

void Game::PrepareSheet() {
    BeginGame();
    view_.numcolumnsChecked[columnCount_] = true;
    for (int p = 1; p <= kHandSize; ++p) view_.card[p].enabled = false;
    ApplyColumnCount();
    settings::LoadValueTable(valueTable_, settings_);
    // Column c needs c times the base requirement: a table value of 60 shows as 60, 120 and 180.
    // The product is taken in 64 bits so that a large hand-edited value does not overflow.
    for (int c = 1; c <= columnCount_; ++c) {
        view_.needed[c].caption = std::to_string(int64_t{valueTable_[settings::kBonReq]} * c);
    }
    // The deck goes back to order 1..52 before it is arranged, so the new order does not start
    // from what the previous hand left.
    ResetDeck();
    ShuffleDeck();
    highScores_.Reload();
}

// ---- deck, hand, deal/draw cycle ---------------------------------------------

void Game::ShowCardFace(int position, int cardNumber) {
    ports_.ShowCardFace(position, cardNumber);
    view_.card[position].shownCard = cardNumber;
}

void Game::ShowCardBack(int position) {
    ports_.ShowCardBack(position, cardBack_);
    view_.card[position].shownCard = 0;
}

void Game::SetCardBack(int design) {
    // Stored first because ShowCardBack reads it. Face-up cards need no redraw; they show the new
    // back when next turned down.
    cardBack_ = design;
    for (int p = 1; p <= kHandSize; ++p) {
        if (!hand_.faceUp(p)) ShowCardBack(p);
    }
}

void Game::SetDealSpeed(int speed) {
    // The fallback also keeps the table index in range: speed 0 or 9 becomes 3, which flashes 30
    // faces per card.
    if (speed < 1 || speed > 5) speed = kDefaultSpeed;
    flickerCount_ = kFlickerBySpeed[speed];
}

void Game::PlaySound(const std::string& name) {
    if (soundOn_ == 1 && !restoring_) ports_.PlaySound(name);
}

void Game::ResetDeck() {
    deck_.Reset();
    hand_.TurnAllDown();
    for (int p = 1; p <= kHandSize; ++p) ShowCardBack(p);
}

// With three boxes filled, the numbered order is aimed at hand 4 of the current game. Any other
// DeckOrder lays out the deck without being told the hand.
void Game::ShuffleDeck() {
    // Each hand ends in one entry: the next hand's index follows from the sheet.
    if (&order_ == &numbered_) numbered_.Aim(gameNumber_, sheet_.filledCount() + 1);
    deck_.Arrange(order_);
}

// The flashed faces are drawn from random_ and take nothing from the deck. Placing a card does not
// sort the hand; the caller runs hand_.Sort once all its cards are placed, because scoring reads
// the sorted view.
void Game::DealOneCard(int position, int cardNumber) {
    for (int i = 0; i < flickerCount_ && !restoring_; ++i)
        ShowCardFace(position, RandomCardNumber(random_));
    hand_.Place(position, cardNumber);
    ShowCardFace(position, cardNumber);
    PlaySound("deal.wav");
}

// A draw is offered while the draw limit allows one and the deck still holds
// five cards, so even a hand-edited limit above 9 never reads past card 52.
bool Game::DrawsLeft() const {
    // Five is the most one draw can take. With the next card at position 48, cardsLeft is 52 - 48
    // + 1 = 5 and a draw is still offered; at 49 it is not.
    return hand_.drawNumber() <= valueTable_[settings::kDraws] && deck_.cardsLeft() >= kHandSize;
}

void Game::EnableEmptyBoxes(bool includeQuestioned) {
    // Boxes of columns not in play are never enabled here; with two columns the loop ends at box
    // 26.
    for (int k = 1; k <= kRowsPerColumn * columnCount_; ++k) {
        if (!sheet_.filled(k) && (includeQuestioned || k != questionedBox_)) {
            view_.box[k].enabled = true;
        }
    }
}

void Game::DisableBoxesInPlay() {
    for (int k = 1; k <= kRowsPerColumn * columnCount_; ++k) view_.box[k].enabled = false;
}

void Game::OnDealClick() {
    if (!view_.deal.enabled) return;
    // The boxes open with the very first deal, so a hand may be entered before its draws are used
    // up.
    EnableEmptyBoxes(false);
    if (dealPhase_ == 2) {
        DealHand();
    } else {
        DrawCards();
    }
    RefreshDealButton();
}

void Game::DealHand() {
    HoldRecord();
    RecordStartIfNeeded();
    // Dealing the next hand ends the chance to take back the last entry.
    undo_.reset();
    hand_.StartDeal();
    for (int p = 1; p <= kHandSize; ++p) view_.card[p].enabled = true;
    // Taking restarts at position 1, so this hand gets positions 1 to 5 and its first draw
    // continues at 6.
    deck_.StartDeal();
    for (int p = 1; p <= kHandSize; ++p) DealOneCard(p, deck_.Take());
    hand_.Sort();
    dealPhase_ = 3;
    RecordDeal();
    WriteHeld();
}

void Game::DrawCards() {
    if (!DrawsLeft()) return;
    if (dealPhase_ == 3) {
        HoldRecord();
        RecordStartIfNeeded();  // values changed since the deal come first
        // The event is built before StartDraw so that it carries the draw number the Deal button
        // was showing.
        records::Event drawn{.kind = records::EventKind::kDraw,
                             .hand = sheet_.filledCount() + 1,
                             .draw = hand_.drawNumber()};
        hand_.StartDraw();
        // Positions are served in ascending order, which decides who gets which card: with 2 and 5
        // turned down, the next card goes to 2 and the one after it to 5. The event's two lists
        // stay parallel.
        for (int p = 1; p <= kHandSize; ++p) {
            if (!hand_.held(p)) {
                DealOneCard(p, deck_.Take());
                drawn.positions.push_back(p);
                drawn.cards.push_back(hand_.card(p));
            }
        }
        hand_.Sort();
        Record(drawn);
        WriteHeld();
    }
    // Every card counts as held again, so the next draw replaces only those turned down after this
    // one.
    hand_.HoldAll();
}

void Game::RefreshDealButton() {
    if (DrawsLeft()) {
        view_.deal.caption = "Draw " + settings::SignedText(hand_.drawNumber());
    } else {
        view_.deal.caption = "Input Score";
        // With no draw left the cards are locked, and the hand can only be entered in a box.
        for (int p = 1; p <= kHandSize; ++p) view_.card[p].enabled = false;
    }
    // OnCardClick enables Deal again once a card is turned down, so a draw replaces at least one
    // card.
    view_.deal.enabled = false;
}

void Game::OnCardClick(int position) {
    if (position < 1 || position > kHandSize) return;
    if (dealPhase_ != 3 || !view_.card[position].enabled) return;
    hand_.Turn(position);
    if (hand_.faceUp(position)) {
        ShowCardFace(position, hand_.card(position));
    } else {
        ShowCardBack(position);
    }
    // Turning the last face-down card up again switches Deal off, as nothing would be replaced.
    view_.deal.enabled = !hand_.allHeld();
    Record({.kind = records::EventKind::kTurn,
            .position = position,
            .faceUp = hand_.faceUp(position)});
}

// ---- score sheet ---------------------------------------------------------------

int32_t Game::ScoreForBox(int box) const {
    // The game:: prefix reaches the free function, which this member of the same name would
    // otherwise hide.
    return game::ScoreForBox(box, hand_.sorted(), valueTable_);
}

void Game::ResetSheet() {
    // The old game is closed as unfinished before its sheet is emptied; PrepareSheet below begins
    // the new one.
    RecordEnd(false);
    sheet_.Reset(valueTable_);
    newHighScore_.reset();
    for (int b = 1; b <= kBoxCount; ++b) {
        view_.box[b].enabled = false;
        view_.box[b].caption.clear();
    }
    for (int c = 1; c <= kColumnCount; ++c) {
        view_.subtotal[c].caption = "0";
        view_.needed[c].caption = std::to_string(sheet_.neededPoints(c));
        view_.bonus[c].caption = "0";
        view_.total1[c].caption = "0";
        view_.total2[c].caption = "0";
    }
    view_.grandtot.caption = "0";
    view_.deal.caption = "Deal";
    // Enabled without looking at dealPhase_, so a caller with no player named has to switch Deal
    // off again afterwards, as OnNewGameClick and OnColumnsClick do.
    view_.deal.enabled = true;
    PrepareSheet();
    ResetDeck();
    ShuffleDeck();
}

void Game::ApplyColumnCount() {
    for (int b = 1; b <= kBoxCount; ++b) {
        view_.box[b].enabled = false;
        view_.box[b].backColour = kWhite;
    }
    auto columnPanels = [this](int c) {
        return std::array<PanelState*, 5>{&view_.subtotal[c], &view_.needed[c], &view_.bonus[c],
                                          &view_.total1[c], &view_.total2[c]};
    };
    for (int c = 1; c <= kColumnCount; ++c) {
        for (PanelState* panel : columnPanels(c)) SetPanelColours(*panel, kWhite, kBlack);
    }
    // Everything was set to the in-play colours above, so only the unused part is changed here.
    // With two columns that is boxes 27 to 39. The unused column panels get grey text on grey,
    // which hides their numbers.
    for (int b = kRowsPerColumn * columnCount_ + 1; b <= kBoxCount; ++b) {
        view_.box[b].backColour = kLightGrey;
    }
    for (int c = columnCount_ + 1; c <= kColumnCount; ++c) {
        for (PanelState* panel : columnPanels(c)) SetPanelColours(*panel, kLightGrey, kLightGrey);
    }
}

// The captions of the section `box` belongs to, and the grand total.
void Game::ShowSection(int box) {
    // Box 20 lies in column 2, row 7, so it refreshes only that column's lower total and the grand
    // total.
    const int c = BoxColumn(box);
    if (BoxRow(box) <= kUpperRows) {
        view_.subtotal[c].caption = std::to_string(sheet_.upperSubtotal(c));
        view_.needed[c].caption = std::to_string(sheet_.neededPoints(c));
        view_.bonus[c].caption = std::to_string(sheet_.bonusPoints(c));
        view_.total1[c].caption = std::to_string(sheet_.upperTotal(c));
    } else {
        view_.total2[c].caption = std::to_string(sheet_.lowerTotal(c));
    }
    view_.grandtot.caption = std::to_string(sheet_.grandTotal());
}

void Game::RefreshNeededPanels() {
    for (int c = 1; c <= kColumnCount; ++c) {
        // A column that needs nothing more is skipped, since a subtotal above the requirement
        // would show as a negative number. Otherwise a requirement of 60 and a subtotal of 70 in
        // column 2 show 120 - 70 = 50.
        if (sheet_.neededPoints(c) != 0) {
            view_.needed[c].caption = std::to_string(int64_t{valueTable_[settings::kBonReq]} * c -
                                                     sheet_.upperSubtotal(c));
        }
    }
}

void Game::OnBoxClick(int box) {
    if (box < 1 || box > kBoxCount || !view_.box[box].enabled) return;
    PanelState& clicked = view_.box[box];
    // Taken before anything changes, so an undo also brings back the enabled boxes and captions.
    // It waits in pendingUndo_ and replaces undo_ only if the entry goes through.
    TakeUndoPoint();
    asked_.clear();
    // While a question is open, a click on another box finds it disabled and cannot start a second
    // entry.
    DisableBoxesInPlay();
    const int32_t trial = ScoreForBox(box);

    bool confirmed = true;
    questionedBox_ = box;
    if (trial == 0) {
        clicked.caption = "?";
        confirmed =
            Ask("Do you wish to\nzero this box?", platform::kStyleQuestion) == platform::kAnswerYes;
    }
    // Asked in addition to the zero question, so a worthless hand with draws left needs two
    // confirmations.
    if (confirmed && DrawsLeft()) {
        clicked.caption = "?";
        // The coming draw counts as remaining: a limit of 3 with draw number 2 leaves 3 - 2 + 1 =
        // 2 draws.
        const int64_t left = int64_t{valueTable_[settings::kDraws]} - hand_.drawNumber() + 1;
        const std::string question =
            left > 1 ? " " + std::to_string(left) + " draws remaining\n Are you sure?"
                     : "1 draw remaining\nAre you sure?";
        confirmed = Ask(question, platform::kStyleQuestion) == platform::kAnswerYes;
    }
    questionedBox_ = 0;

    if (!confirmed) {
        // A refused entry leaves the hand and the sheet as they were, and the player may pick
        // another box or go on drawing.
        clicked.caption.clear();
        EnableEmptyBoxes(true);
        return;
    }

    // Filled before anything below reads the sheet: ShowSection, the test for the last box and the
    // next hand's index all count this entry.
    sheet_.Fill(box, trial, valueTable_);
    clicked.caption = std::to_string(trial);
    ShowSection(box);
    // A hand-edited negative value can make a score below 0; that is no success either.
    PlaySound(trial > 0 ? "yes.wav" : "no.wav");
    const bool over = sheet_.filledCount() == kRowsPerColumn * columnCount_;
    // Values changed in the dialog since the deal (possible while no box is filled).
    HoldRecord();
    RecordStartIfNeeded();
    records::Event entry{.kind = records::EventKind::kEntry,
                         .hand = sheet_.filledCount(),
                         .box = box,
                         .score = trial,
                         .questions = asked_};
    // Collected before ResetDeck below turns all the cards down.
    for (int p = 1; p <= kHandSize; ++p) {
        if (!hand_.faceUp(p)) entry.positions.push_back(p);
    }
    pendingUndo_->box = box;
    // A finished game keeps no undo point. A moved-from optional still holds a value, which is why
    // pendingUndo_ is emptied separately on the next line.
    undo_ = over ? std::nullopt : std::move(pendingUndo_);
    pendingUndo_.reset();
    if (over) {
        // The last entry and the end reach the record together, with the
        // top-ten entry they offer; then the tables, then the row it took.
        const auto offer = TopTenOffer();
        RecordEnd(true, {entry}, offer);
        WriteHeld();
        InsertHighScore(offer);
        // GameOver puts up a message box, so it comes after the record and the tables have been
        // written.
        GameOver();
    } else {
        Record(entry);
        WriteHeld();
    }
    ResetDeck();
    ShuffleDeck();
    // At the end of the game dealPhase_ is not set to 2; otherwise the next repaint would enable
    // Deal on a full sheet.
    if (!over) {
        view_.deal.caption = "Deal";
        view_.deal.enabled = true;
        dealPhase_ = 2;
    }
}

// ---- end of game ---------------------------------------------------------------

void Game::GameOver() {
    ports_.MessageBox("GAME OVER", kTitle, platform::kStyleExclamation);
    ports_.ShowHighScoreWindow();
    ShowGameFinished();
}

void Game::ShowGameFinished() {
    for (int b = 1; b <= kBoxCount; ++b) view_.box[b].enabled = false;
    for (int p = 1; p <= kHandSize; ++p) view_.card[p].enabled = false;
    view_.deal.caption = "Well Done";
    view_.deal.enabled = false;
}

void Game::ReloadHighScoreTables() { highScores_.Reload(); }

settings::ValuesDialogModel Game::ValuesDialog(platform::MessageBoxPort& messages) {
    // The callback holds this game and messages by reference, so both must outlive the model.
    return settings::ValuesDialogModel(
        valueTable_, sheet_.filledCount(), settings_,
        [this, &messages] { highScores_.Clear(messages); }, messages);
}

// ---- menus ---------------------------------------------------------------------

void Game::OnNewGameClick() {
    if (!AbandonAsked()) return;
    ports_.ShowNameDialog();
    // A dialog closed without OK must not leave the old hand's phase behind:
    // the sheet is about to be emptied, so the next press of Deal deals.
    if (dealPhase_ != 0) dealPhase_ = 2;
    ResetSheet();
    // Nobody named yet: Deal would enable boxes with no hand on the table.
    if (dealPhase_ == 0) view_.deal.enabled = false;
}

void Game::OnNameOkClick(const std::string& text, bool& closeDialog) {
    // An empty text keeps the dialog open without a message; a text of blanks or tabs gets one.
    if (text.empty()) {
        closeDialog = false;
        return;
    }
    if (text.find_first_not_of(" \t") == std::string::npos) {
        ports_.MessageBox("A name needs at least one character that is not a blank.", kTitle,
                          platform::kStyleExclamation);
        closeDialog = false;
        return;
    }
    playerName_ = text;
    // Never more than the files give back whole, and never half a character.
    if (playerName_.size() > kMaxNameBytes) {
        // The loop looks at the first byte to be cut. If it is a UTF-8 continuation byte, the cut
        // moves back to the start of that character: a two-byte character at bytes 253 and 254 is
        // dropped whole, leaving 253 bytes.
        size_t end = kMaxNameBytes;
        while (end > 0 && (static_cast<unsigned char>(playerName_[end]) & 0xC0) == 0x80) --end;
        playerName_.resize(end);
    }
    settings::WriteSetting(settings::kConfiguration, settings_, "name", playerName_, ports_);
    dealPhase_ = 2;
    closeDialog = true;
}

void Game::OnHighScoresClick() { ports_.ShowHighScoreWindow(); }

void Game::OnValuesClick() { ports_.ShowValuesDialog(); }

void Game::OnColumnsClick(int index) {
    if (index < 1 || index > kColumnCount) return;
    // An empty sheet restarts without a question; once a box is filled the player must agree, and
    // any other answer changes nothing.
    if (sheet_.filledCount() != 0 &&
        ports_.MessageBox("Do you wish to\nstart a new game?", kTitle, platform::kStyleQuestion) !=
            platform::kAnswerYes) {
        return;
    }
    settings::WriteSetting(settings::kConfiguration, settings_, "columns",
                           settings::SignedText(index), ports_);
    // The old check mark is cleared while columnCount_ still holds the old number. The new number
    // must be in place before ResetSheet, which colours and clears the sheet by it.
    view_.numcolumnsChecked[columnCount_] = false;
    columnCount_ = index;
    view_.numcolumnsChecked[index] = true;
    if (!playerName_.empty()) dealPhase_ = 2;
    ResetSheet();
    if (playerName_.empty()) view_.deal.enabled = false;
}

void Game::OnCardBackClick(int index) {
    if (index < 1 || index > 7) return;
    view_.cbackChecked.fill(false);
    settings::WriteSetting(settings::kConfiguration, settings_, "cardbacks",
                           settings::SignedText(index), ports_);
    view_.cbackChecked[index] = true;
    SetCardBack(index);
}

void Game::OnDealSpeedClick(int index) {
    if (index < 1 || index > 5) return;
    settings::WriteSetting(settings::kConfiguration, settings_, "dealspeed",
                           settings::SignedText(index), ports_);
    view_.dspeedChecked.fill(false);
    view_.dspeedChecked[index] = true;
    SetDealSpeed(index);
}

void Game::OnSoundClick() {
    // A stored value other than 1 counts as off, so the first click turns the sound on.
    soundOn_ = soundOn_ == 1 ? 0 : 1;
    settings::WriteSetting(settings::kConfiguration, settings_, "sound",
                           settings::SignedText(soundOn_), ports_);
    view_.soundChecked = soundOn_ == 1;
}

void Game::OnHelpClick() { ports_.ShowHelp("fivelet.hlp"); }

void Game::OnAboutClick() {
    ports_.MessageBox("Fivelet Version 2.2", "About", platform::kStyleInformation);
}

}  // namespace game
