/*
 * A distinct audience type for the broadcast record, adding no fields.
 */
#pragma once

#include "room/model/vo/RoomSoVO.h"

class Aud_SoVO : public room::RoomSoVO {};
