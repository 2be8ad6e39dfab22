/*
 * A distinct type that adds nothing to the shared broadcast record.
 */
#pragma once

#include "room/model/vo/RoomSoVO.h"

class Pub_SoVO : public room::RoomSoVO {};
