#pragma once
// Small helpers the steps share for laying out pages.
#include "platform/Controls.h"

#include <initializer_list>

class QString;

namespace wizard {

bool IsStarTopology();
// Some outlet-count list of page 1, hidden ones included, holds two outlets or more:
// the network then has pass-through outlets.
bool SomeBranchHasSeveralOutlets();
void SetShown(std::initializer_list<QWidget*> widgets, bool shown);
// Loads a picture from the program's folder into an image.
void LoadPicture(vcl::TImage* image, const QString& name);

}  // namespace wizard
