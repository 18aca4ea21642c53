// A camera the test drives: it has as many devices as the test says and delivers the
// frames the test makes, in whatever size and pixel format they were made.
#pragma once

#include "platform/Camera.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class FakeCamera : public platform::Camera {
public:
    int CountDevices() override
    {
        ++countCalls;
        return devices;
    }
    void StartPreview(QWidget* videoArea) override
    {
        StopPreview();
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        area = videoArea;
        running = true;
        ++starts;
    }
    void StopPreview() override
    {
        ++stopCalls;
        running = false;
        latest = QImage();
    }
    bool PreviewRunning() const override { return running; }
    QImage LatestFrame() const override { return running ? latest : QImage(); }

    // A frame arrives from the running preview (ignored when none runs).
    void Deliver(const QImage& frame)
    {
        if (running)
            latest = frame;
    }

    int devices = 1;
    QString failure; // when set, StartPreview throws it
    int countCalls = 0;
    int starts = 0;
    int stopCalls = 0;
    bool running = false;
    QPointer<QWidget> area;
    QImage latest;
};

class RecordingSounds : public platform::SoundPlayer {
public:
    void PlayAsync(const QString& path) override { played << path; }
    QStringList played;
};
