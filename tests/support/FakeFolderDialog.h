// A folder dialog that gives the answers a test lined up, in turn, and notes how it was
// asked. Out of answers, it is cancelled; the first start's window goes on unless told.
#pragma once

#include "platform/FolderDialog.h"

#include <QList>
#include <QStringList>

class ScriptedFolderDialog : public platform::FolderDialog {
public:
    bool OfferToChoose(const QString& title, const QString& text) override
    {
        offers << title + QLatin1Char('\n') + text;
        return goesOn;
    }

    std::optional<QString> ChooseFolder(const QString& title, const QString& start) override
    {
        titles << title;
        starts << start;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    // Whether the player goes on from the first start's window, and what it said.
    bool goesOn = true;
    QStringList offers;
    // Nothing stands for a cancelled dialog.
    QList<std::optional<QString>> answers;
    QStringList titles;
    QStringList starts;
};
