#pragma once

// The main window's controls, found as a user's tools find them: by their object names.

#include "shell/PictureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

template <class T>
T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "the window has no control named %s\n", name);
        std::abort();
    }
    return found;
}

template <class T, class Window>
T *control(const std::unique_ptr<Window> &window, const char *name)
{
    return control<T>(window.get(), name);
}
