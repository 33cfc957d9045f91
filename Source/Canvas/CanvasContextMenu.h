#pragma once

// The canvas's context menus: one per family and scene, each item a command of the registry,
// enabled as the registry says.

#include "Data/ProjectType.h"
#include "Screens/Scene.h"

#include <QPoint>

class CCommandRegistry;
class QMenu;
class QWidget;

// Pops up at globalPosition the menu of the family and scene (the Flash setting alone while the
// Pallatix 4.0 idle or lock screen shows a Flash background); nullptr for a scene without one.
// The menu deletes itself when closed.
QMenu* PopUpCanvasMenu(QWidget* parent, CCommandRegistry& commands, ProjectType type, Scene scene, bool flashBackground,
                       QPoint globalPosition);
