/*
 * Defines the one shared instance, starting with the struct's default settings.
 */
#include "model/ParamVerification.h"

TParamVerification ParamVerification;
