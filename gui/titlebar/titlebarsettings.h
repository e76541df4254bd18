#pragma once

#include <QList>
#include <QString>

// How the desktop sets up the title bars the windows draw themselves, as
// GNOME keeps it for GTK's and mutter's: which buttons stand on which side,
// and what a double, middle or right click on a bar does.
struct TitleBarSettings {
    enum class Button { Minimise, Close };
    enum class Action { None, Minimise, Lower, Menu };

    QList<Button> left;
    QList<Button> right;
    Action doubleClick = Action::None;
    Action middleClick = Action::None;
    Action rightClick = Action::None;
    bool icon = true; // the application's icon at the left

    // From GNOME's words for them: a button layout such as "appmenu:close"
    // (buttons before the colon stand at the left, after it at the right)
    // and actions such as "minimize", "lower", "menu" or "toggle-maximize".
    // A window of one size has no maximise, and a desktop without a task
    // list no minimise, which would lose the window; nor does it show the
    // icon where its own title bars show none.
    static TitleBarSettings parse(const QString &layout, const QString &doubleClick,
                                  const QString &middleClick, const QString &rightClick);
    // The desktop's, where it keeps them (GSettings:
    // titlebarsettings_gio.cpp), or else GTK's own defaults.
    static TitleBarSettings desktop();
    static TitleBarSettings gtkDefaults();
};
