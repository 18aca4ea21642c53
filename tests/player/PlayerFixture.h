// A player settings window over a real temporary game folder, with the registration
// window linked to it, a fake camera and a Documents folder of the test's own.
#pragma once

#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"
#include "app/Program.h"
#include "kit/Handler.h"
#include "player/PictureBox.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

// Picture files of a given size and kind, each filled with a pattern that shows whether
// it was stretched or cut.
inline QImage testImage(QSize size, QColor colour = QColor(200, 60, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int x = 0; x < size.width(); x += 7)
        image.setPixel(x, size.height() / 2, qRgb(10, 200, 30));
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// True when `bytes` are a 24-bit BMP of `size`.
inline bool isBmp24(const QByteArray& bytes, QSize size)
{
    if (!bytes.startsWith("BM") || bytes.size() < 54)
        return false;
    return qFromLittleEndian<quint16>(bytes.constData() + 28) == 24 &&
           QImage::fromData(bytes, "BMP").size() == size;
}

// The game files a save copies from, each with contents of its own.
inline void writeGameFiles(const GameFolder& game)
{
    game.write("Art/Arts/Art003.art", "female portrait");
    game.write("Art/Arts/Art003_2.art", "male portrait");
    game.write("Art/Arts/Art002.art", "companion default");
    game.write("Art/Arts/Art002_2.art", "companion own");
    game.write("Art/Art003.art", "old portrait");
    game.write("Art/Art002.art", "old companion");
    game.write("Data/dat12.dat", "survivor script");
    game.write("Data/dat13.dat", "classic script");
    game.write("script.dat", "old script");
}

// The controls of the player windows, by name.
inline QPushButton* button(const QWidget& window, const char* name)
{
    return FindControl<QPushButton>(window, name);
}
inline QLabel* label(const QWidget& window, const char* name)
{
    return FindControl<QLabel>(window, name);
}
inline QGroupBox* group(const QWidget& window, const char* name)
{
    return FindControl<QGroupBox>(window, name);
}
inline QRadioButton* radio(const QWidget& window, const char* name)
{
    return FindControl<QRadioButton>(window, name);
}
inline player::PictureBox* picture(const QWidget& window, const char* name)
{
    return FindControl<player::PictureBox>(window, name);
}
inline QComboBox* modeCombo(const QWidget& window)
{
    return FindControl<QComboBox>(window, "modeCombo");
}

// The player picks item `index` in the mode list, as the list reports it.
inline void choose(const QWidget& window, int index)
{
    modeCombo(window)->setCurrentIndex(index);
    Q_EMIT modeCombo(window)->activated(index);
}

struct PlayerSettings {
    GameFolder game;
    FakeServices fakes;
    QTemporaryDir home;
    // Read as a start reads it, once, when the fixture is made.
    gamefolder::FrontEndConfig config;
    std::unique_ptr<player::RegistrationWindow> registration;
    std::unique_ptr<player::PlayerSettingsWindow> window;

    // `frontEndConfig`, when given, is the game folder's AzureCryptTablet.ini, written
    // before the configuration is read.
    explicit PlayerSettings(const QByteArray& frontEndConfig = {})
    {
        fakes.folders.documents = QDir(home.path()).filePath("Documents");
        QDir().mkpath(fakes.folders.documents);
        if (!frontEndConfig.isEmpty())
            game.write("AzureCryptTablet.ini", frontEndConfig);
        config = app::ReadFrontEndConfig(game.dir());
        registration = std::make_unique<player::RegistrationWindow>(
            player::RegistrationWindow::Services{.errors = fakes.errors},
            QString::fromStdString(config.contactAddress));
        writeGameFiles(game);
    }

    // A fresh window, made as the program makes it (reading the stored choices), shown, and
    // linked to the registration window as the program links it.
    player::PlayerSettingsWindow& open()
    {
        window = std::make_unique<player::PlayerSettingsWindow>(
            player::PlayerSettingsWindow::Services{.shell = fakes.shell,
                                                   .errors = fakes.errors,
                                                   .camera = fakes.camera,
                                                   .sounds = fakes.sounds,
                                                   .pictureDialog = fakes.pictureDialog,
                                                   .folders = fakes.folders},
            config, game.dir());
        app::LinkPlayerSettings(*window, registration.get(), fakes.errors);
        window->show();
        return *window;
    }

    QString adventurer() const { return QDir(fakes.folders.documents).filePath("Adventurer.bmp"); }
};
