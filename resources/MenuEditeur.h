#pragma once

// Registers the editor's menu "MNU2".
void RegisterMenuEditeur();
