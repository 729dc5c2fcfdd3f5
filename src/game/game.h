#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/box_score.h"
#include "game/card.h"
#include "game/deck.h"
#include "game/deck_order.h"
#include "game/game_view.h"
#include "game/hand.h"
#include "game/numbered_deal.h"
#include "game/ports.h"
#include "game/random.h"
#include "game/sheet.h"
#include "game/sorted_hand.h"
#include "highscores/high_scores.h"
#include "highscores/highscores.h"
#include "records/record.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "settings/values_dialog_model.h"

namespace game {

// The whole game without windows: the handlers the window's controls call,
// and read-only views of the state they leave behind. Positions, boxes and
// columns are 1-based as the rules count them.
class Game {
  public:
    // Each new deck is shuffled with `random`, which also picks the faces
    // flashed while a card is dealt.
    // Settings and high scores are read and kept through `settings` and
    // `highScores`. The sound and help files are named without a folder: the
    // program works in the game folder.
    // Every event of the game is written to `record` (none when null), and an
    // unfinished game found there is resumed by OnMainWindowLoad.
    Game(Ports& ports, RandomSource& random, settings::SettingsStore& settings,
         highscores::HighScores& highScores, records::Record* record = nullptr);
    // Each new deck is laid out by `order` instead of the game number.
    Game(Ports& ports, RandomSource& random, DeckOrder& order, settings::SettingsStore& settings,
         highscores::HighScores& highScores, records::Record* record = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- the handlers ---------------------------------------------------
    void OnMainWindowLoad();   // options, check marks, the sheet, the name
    void OnMainWindowPaint();  // enables deal when dealPhase = 2; needed refresh
    void OnDealClick();
    void OnCardClick(int position);
    void OnBoxClick(int box);
    void OnNewGameClick();
    // The longest name, in bytes of UTF-8, that both the settings file and a
    // high-score file give back whole.
    static constexpr size_t kMaxNameBytes = 254;
    // A name of blanks only is refused with a message: the settings file would
    // give it back as no name at all.
    void OnNameOkClick(const std::string& text, bool& closeDialog);
    void OnHighScoresClick();
    void OnValuesClick();
    void OnColumnsClick(int index);
    void OnCardBackClick(int index);
    void OnDealSpeedClick(int index);
    void OnSoundClick();
    void OnHelpClick();
    void OnAboutClick();
    // A new game dealt by `number` (the player named it, or replays one).
    // Asks first whether to abandon a game in progress.
    void OnNumberedGameClick(uint32_t number);
    void OnReplayGameClick() { OnNumberedGameClick(gameNumber_); }
    // Takes back the last entry, while undoAvailable().
    void OnUndoClick();
    // The player used the coach: the game becomes an assisted one.
    void OnHintUsed();
    void OnCoachWindowUsed();
    void OnDemoUsed();
    // The high-score window's paint: the tables as the files hold them now.
    void ReloadHighScoreTables();
    // The values dialog's rules over this game's table, sheet lock, settings
    // and high scores; `messages` asks and reports for it.
    settings::ValuesDialogModel ValuesDialog(platform::MessageBoxPort& messages);

    // ---- what the window shows --------------------------------------------
    const GameView& view() const { return view_; }

    // ---- the state behind it ------------------------------------------------
    const settings::ValueTable& valueTable() const { return valueTable_; }
    const highscores::HighScoreTables& highScoreTables() const { return highScores_.tables(); }
    const std::string& playerName() const { return playerName_; }
    // 0 before anyone is named, 2 when Deal deals, 3 while a hand is played.
    int dealPhase() const { return dealPhase_; }
    int columnCount() const { return columnCount_; }
    int cardBack() const { return cardBack_; }
    int soundOn() const { return soundOn_; }
    int flickerCount() const { return flickerCount_; }

    const Deck& deck() const { return deck_; }
    // The card dealt to position 1..5 (0 before the first deal).
    int handCard(int position) const { return hand_.card(position); }
    bool faceUp(int position) const { return hand_.faceUp(position); }
    bool held(int position) const { return hand_.held(position); }
    // The hand on the table as the scoring reads it.
    const SortedHand& sortedHand() const { return hand_.sorted(); }
    int drawNumber() const { return hand_.drawNumber(); }
    // Whether Deal would draw now: within the draws allowed and with five
    // cards still in the deck.
    bool drawAvailable() const { return DrawsLeft(); }

    const Sheet& sheet() const { return sheet_; }
    // The entry the finished game put in its high-score table (saved, or kept
    // in memory when the save failed), as a reload of the file shows it; none
    // when the total did not get in, and none again once a new sheet is started.
    const std::optional<highscores::HighScoreEntry>& newHighScore() const { return newHighScore_; }
    // What the hand on the table would score in `box`.
    int32_t ScoreForBox(int box) const;

    // The number the sheet's hands are dealt by, and whether it was asked for.
    uint32_t gameNumber() const { return gameNumber_; }
    bool replay() const { return replay_; }
    // Whether Hint, the Coach window or Undo was used in this game.
    bool assisted() const { return assisted_; }
    // A box was filled since the last deal, and the game is not over.
    bool undoAvailable() const { return undo_.has_value(); }
    // A box is filled and the sheet is not full.
    bool inProgress() const;
    // The event at which the last resume found the record inconsistent (0: none).
    int replayFailedAt() const { return replayFailedAt_; }

  private:
    void PrepareSheet();
    void ResetSheet();
    void ApplyColumnCount();
    void ShowSection(int box);
    void RefreshNeededPanels();
    void ResetDeck();
    void ShuffleDeck();
    void SetCardBack(int design);
    void SetDealSpeed(int speed);
    // Draw through the port and remember what picture `position` shows.
    void ShowCardFace(int position, int cardNumber);
    void ShowCardBack(int position);
    void PlaySound(const std::string& name);  // only while soundOn = 1
    void DealHand();
    void DrawCards();
    void RefreshDealButton();
    void DealOneCard(int position, int cardNumber);
    bool DrawsLeft() const;
    void EnableEmptyBoxes(bool includeQuestioned);
    void DisableBoxesInPlay();
    // The total's entry for the top ten, none for an assisted game.
    std::optional<highscores::HighScoreEntry> TopTenOffer() const;
    // Offers `offer` to the tables and tells the record the row it took.
    void InsertHighScore(const std::optional<highscores::HighScoreEntry>& offer);
    // An entry a stopped copy recorded but may not have offered: offered now
    // unless the tables already hold it.
    void CompletePendingTopTen();
    void GameOver();
    void ShowGameFinished();

    // The record (game_record.cpp).
    void BeginGame();
    void Record(const records::Event& event);
    void RecordStartIfNeeded();
    void RecordDeal();
    // Closes the game in the record, after `before` in the same write.
    void RecordEnd(bool finished, std::vector<records::Event> before = {},
                   const std::optional<highscores::HighScoreEntry>& offer = std::nullopt);
    // The events of one click reach the record in one write: a kill never
    // leaves half a click (a deal's start without its cards) in the file.
    void HoldRecord() { held_.emplace(); }
    void WriteHeld();
    void Assist(records::EventKind kind, int box = 0);
    int Ask(const std::string& text, int style);
    void ResumeFromRecord();
    bool Replay(const std::vector<records::Event>& events);
    void TakeUndoPoint();
    bool AbandonAsked();

    Ports& ports_;
    RandomSource& random_;
    DeckOrder& order_;

    settings::SettingsStore& settings_;
    highscores::HighScores& highScores_;
    settings::ValueTable valueTable_;
    std::string playerName_;
    int dealPhase_ = 0;

    int columnCount_ = 1;
    int cardBack_ = 1;
    int soundOn_ = 1;
    int flickerCount_ = 0;

    Deck deck_;
    Hand hand_;

    Sheet sheet_;
    int questionedBox_ = 0;  // the box whose question is open, 0 for none
    std::optional<highscores::HighScoreEntry> newHighScore_;

    GameView view_;

    records::NoRecord noRecord_;
    records::Record& record_;
    NumberedOrder numbered_;
    uint32_t gameNumber_ = kFirstGameNumber;
    bool replay_ = false;
    std::optional<uint32_t> requestedNumber_;
    bool started_ = false;  // the game's start is in the record
    bool assisted_ = false;
    bool toldAssisted_ = false;
    bool coachWindowSeen_ = false;
    bool restoring_ = false;
    int replayFailedAt_ = 0;  // replaying the record: silent, no questions, nothing written
    std::vector<int32_t> recordedValues_;
    std::optional<std::vector<records::Event>> held_;  // the click's events, while held
    std::vector<records::Question> asked_;             // the questions of the entry being made
    // Everything an undo puts back: the state just before the last entry.
    struct UndoPoint {
        Sheet sheet;
        Hand hand;
        Deck deck;
        int dealPhase = 0;
        GameView view;
        int box = 0;
    };
    std::optional<UndoPoint> undo_;
    std::optional<UndoPoint> pendingUndo_;
};

}  // namespace game
