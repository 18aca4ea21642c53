// A folder dialog that gives the answers a test lined up, in turn, and notes how it was
// asked. Out of answers, it is cancelled.
#pragma once

#include "platform/FolderDialog.h"

#include <QList>
#include <QStringList>

class ScriptedFolderDialog : public platform::FolderDialog {
public:
    std::optional<QString> ChooseFolder(const QString& title, const QString& start) override
    {
        titles << title;
        starts << start;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    // Nothing stands for a cancelled dialog.
    QList<std::optional<QString>> answers;
    QStringList titles;
    QStringList starts;
};
