#pragma once

// Helpers for the window tests: a scratch game folder with a settings file,
// scripted message boxes that can look at the window while a question is
// open, repeatable random sources and short ways to reach the controls by name.

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "highscores/high_score_files.h"
#include "platform/qt/card_images.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"
#include "ui/panel3d.h"

namespace uitest {

// Scripted answers, plus a look at the world at the moment each box is open.
class WatchingMessageBox : public testsupport::ScriptedMessageBox {
  public:
    int MessageBox(const std::string& text, const std::string& title, int style) override {
        const int answer = ScriptedMessageBox::MessageBox(text, title, style);
        if (onAsk) onAsk(calls.back());
        return answer;
    }
    std::function<void(const Call&)> onAsk;
};

// Mersenne twister with a fixed seed; reseeding keeps the sequence going, so
// every shuffle differs but every run of a test deals the same cards.
class SeededRandom : public game::RandomSource {
  public:
    explicit SeededRandom(uint64_t seed = 20240601) : engine_(seed) {}
    void Reseed() override {}
    double Next() override { return std::generate_canonical<double, 53>(engine_); }

  private:
    std::mt19937_64 engine_;
};

// Every draw the same: for windows whose tests do not deal.
class FixedRandom : public game::RandomSource {
  public:
    void Reseed() override {}
    double Next() override { return 0.5; }
};

// One picture cache for all the window tests, as the program has one.
inline platform::CardImages& Images() {
    static platform::CardImages* images = nullptr;
    if (images == nullptr) {
        images = new platform::CardImages();
        // Pixmaps go before the application object does.
        qAddPostRoutine([] {
            delete images;
            images = nullptr;
        });
    }
    return *images;
}

using Config = std::vector<std::pair<std::string, std::string>>;

// A scratch folder made the current directory, with a settings file holding
// every default and then the given keys of section configuration.
class GameFolder {
  public:
    explicit GameFolder(const Config& configuration = {}) {
        dir.Enter();
        testsupport::ScriptedMessageBox quiet;
        settings::WriteAllDefaults(settingsFile(), quiet);
        for (const auto& [key, value] : configuration) {
            settings::WriteSetting(settings::kConfiguration, settingsFile(), key, value, quiet);
        }
    }
    std::string settingsFile() const { return dir.file("FIVELET.INI"); }
    QString settingsPath() const { return QString::fromStdString(settingsFile()); }
    settings::SettingsFile& settings() const { return settings::SettingsFile::At(settingsFile()); }
    // Drops the key from the settings file, text and all.
    void RemoveKey(const std::string& key) {
        std::string text = dir.Read("FIVELET.INI");
        const std::string line = key + "=";
        const size_t at = text.find("\n" + line);
        if (at == std::string::npos) return;
        const size_t end = text.find('\n', at + 1);
        text.erase(at + 1, end == std::string::npos ? std::string::npos : end - at);
        dir.Write("FIVELET.INI", text);
    }

    testsupport::TempDir dir;
    // The folder is the working one, as the program's game folder is.
    highscores::HighScoreFiles highScores;
};

// Whether `text` holds `line` as a whole line (LF or CR LF endings).
inline bool HasLine(const std::string& text, const std::string& line) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string current = text.substr(start, end - start);
        if (!current.empty() && current.back() == '\r') current.pop_back();
        if (current == line) return true;
        start = end + 1;
    }
    return false;
}

template <class T = QWidget>
T* Find(QObject& root, const QString& name) {
    return root.findChild<T*>(name);
}

inline ui::Panel3D* PanelOf(QObject& root, const QString& name) {
    return Find<ui::Panel3D>(root, name);
}

inline std::string CaptionOf(QObject& root, const QString& name) {
    ui::Panel3D* panel = PanelOf(root, name);
    return panel == nullptr ? std::string("<missing ") + name.toStdString() + ">"
                            : panel->caption().toStdString();
}

inline void Click(QWidget* widget) {
    if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton);
}

inline void Trigger(QObject& root, const QString& actionName) {
    if (QAction* action = root.findChild<QAction*>(actionName)) action->trigger();
}

// Acts on every modal dialog of the program once it is on screen, as a player
// would; a dialog still open when the hook returns is closed without OK.
class ModalDialogs : public QObject {
  public:
    using Hook = std::function<void(QDialog&)>;
    ModalDialogs() { QCoreApplication::instance()->installEventFilter(this); }
    ~ModalDialogs() override { QCoreApplication::instance()->removeEventFilter(this); }
    void setHook(Hook hook) { hook_ = std::move(hook); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || !dialog->testAttribute(Qt::WA_ShowModal)) return false;
        // Once the dialog's own event loop runs, as the player sees it. With
        // no hook set (a dialog that opens by itself) it is closed at once.
        QTimer::singleShot(0, dialog, [this, dialog] {
            const Hook hook = hook_;
            if (hook) hook(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        return false;
    }

  private:
    Hook hook_;
};

// How many times a widget has really been painted.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

  private:
    int count_ = 0;
};

}  // namespace uitest
