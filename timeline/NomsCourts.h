#pragma once

class TElt;

// The short name of an element's kind, as its property bar names it ("Seg", "Arc", "Axel", ...).
const char* NomCourt(TElt* e);
