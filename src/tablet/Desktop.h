// The tablet's desktop: a sheet of old paper with painted icons. Each hot-spot over an
// icon names it in the hover caption and starts what the icon stands for: a tool, folder,
// page or game outside the program through the shell, or, for the game, web and read-me
// icons, what the tablet and the program answer (its signals).
#pragma once

#include "platform/ErrorPresenter.h"
#include "platform/MusicPlayer.h"
#include "platform/Shell.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace gamefolder {
struct FrontEndConfig;
} // namespace gamefolder
namespace kit {
class ImageControl;
} // namespace kit

namespace tablet {

class Desktop : public QWidget {
    Q_OBJECT
public:
    // The services the desktop's icons use.
    struct Services {
        platform::Shell& shell;
        platform::ErrorPresenter& errors;
        platform::Music& music;
    };

    // The desktop fills the tablet's screen area of `tablet`, hidden until the tablet is
    // turned on; its hot-spots show the hand cursor, which the tablet has installed. It
    // works on the game folder `gameDir` (GameDir); `config` outlives it.
    Desktop(QWidget* tablet, const Services& services, const gamefolder::FrontEndConfig& config,
            std::string gameDir);
    ~Desktop() override;

    // Shows the hover caption of `control` when it is one of the icons, as the pointer
    // over it does (the keyboard's focus coming to an icon names it so).
    void ShowCaptionOf(const QWidget* control);

    // The read-me's music player, made the first time the read-me opens; null before.
    platform::MusicPlayer* Music() const { return m_music.get(); }

Q_SIGNALS:
    // The game icon: the game screen is to open.
    void gameIconClicked();
    // The web page screen's password window, modal.
    void passwordWindowRequested();
    // The read-me viewer, modal, while its music plays; returns once it has closed.
    void readMeRequested();

private:
    // One icon: its control, object name, place, hover caption and click handler.
    struct Icon {
        kit::ImageControl* Desktop::*member;
        const char* name;
        QRect geometry;
        const char* caption; // UTF-8
        void (Desktop::*click)();
    };
    // In the order they are laid on the desktop, so later ones lie above earlier ones.
    static const std::vector<Icon>& icons();

    void createControls();
    void connectHandlers();
    void setUpKeyboardAndNames();

    void showCaption(const QString& text);
    void onBackgroundMouseMoved();
    void onCalculatorClicked();
    void onNotepadClicked();
    void onPostClicked();
    void onWebClicked();
    void onDocumentsClicked();
    void onRecycleBinClicked();
    void onCalendarClicked();
    void onGameClicked();
    void onPrinceOfPersiaClicked();
    void onRickDangerousClicked();
    void onJewelQuestClicked();
    void onPaintClicked();
    void onReadMeClicked();
    void onKeyTweakClicked();
    // Opens `file` through the shell; a program starts in `directory`, or where the game
    // folder's programs start (the game folder) when it is empty.
    void launch(const QString& file, const QString& directory = QString(),
                platform::ShowCommand show = platform::ShowCommand::Normal);

    const Services m_services;
    const gamefolder::FrontEndConfig& m_config;
    const std::string m_gameDir;

    kit::ImageControl* m_background = nullptr;
    QLabel* m_hoverCaption = nullptr;
    kit::ImageControl* m_calculatorIcon = nullptr;
    kit::ImageControl* m_notepadIcon = nullptr;
    kit::ImageControl* m_postIcon = nullptr;
    kit::ImageControl* m_webIcon = nullptr;
    kit::ImageControl* m_documentsIcon = nullptr;
    kit::ImageControl* m_recycleBinIcon = nullptr;
    kit::ImageControl* m_calendarIcon = nullptr;
    kit::ImageControl* m_gameIcon = nullptr;
    kit::ImageControl* m_princeOfPersiaIcon = nullptr;
    kit::ImageControl* m_rickDangerousIcon = nullptr;
    kit::ImageControl* m_jewelQuestIcon = nullptr;
    kit::ImageControl* m_paintIcon = nullptr;
    kit::ImageControl* m_readMeIcon = nullptr;
    kit::ImageControl* m_keyTweakIcon = nullptr;

    // The tablet's hidden player, which the read-me's music plays on.
    std::unique_ptr<platform::MusicPlayer> m_music;
};

} // namespace tablet
