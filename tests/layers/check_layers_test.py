#!/usr/bin/env python3
"""scripts/check-layers on small planted trees that use the real src/layers.txt."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "scripts", "check-layers")


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="duplora-layers-")
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, "src"))
        shutil.copy(os.path.join(SOURCE, "src", "layers.txt"), os.path.join(self.root, "src"))
        # A tree that keeps to its layers: each file includes its own folder and lower layers, and
        # a state and its state manager include each other.
        self.write("src/host/Color.hpp", "#pragma once\n#include <string>\n")
        self.write("src/ui/Palette.hpp", '#pragma once\n#include "host/Color.hpp"\n')
        self.write("src/framework/State.hpp", '#pragma once\n#include "framework/StateManager.hpp"\n')
        self.write("src/framework/StateManager.hpp", '#pragma once\n#include "framework/State.hpp"\n')
        self.write("src/screens/HomeState.cpp",
                   '#include "framework/State.hpp"\n#include "ui/Palette.hpp"\n#include "Local.hpp"\n')
        self.write("src/screens/Local.hpp", "#pragma once\n")
        self.write("tests/support/World.hpp", '#pragma once\n#include "screens/Local.hpp"\n')
        self.write("tests/screens/HomeTest.cpp", '#include "support/World.hpp"\n#include <gtest/gtest.h>\n')
        self.write("bench/home.cpp", '#include "support/World.hpp"\n')
        self.write("tools/duplora-save/Save.hpp", '#pragma once\n#include "host/Color.hpp"\n')
        self.write("tests/tools/duplora-save/SaveTest.cpp", '#include "Save.hpp"\n#include "support/World.hpp"\n')

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as file:
            file.write(text)

    def run_check(self):
        result = subprocess.run([sys.executable, CHECK, self.root], capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()

    def test_a_tree_on_its_layers_passes(self):
        self.assertEqual(self.run_check(), (0, []))

    def test_an_upward_include_is_named_with_its_file_and_line(self):
        self.write("src/host/Color.hpp", '#pragma once\n#include <string>\n#include "ui/Palette.hpp"\n')
        self.assertEqual(self.run_check(), (1, [
            "src/host/Color.hpp:3: includes src/ui/Palette.hpp: up from src/host to src/ui"]))

    def test_includes_across_a_layer_or_between_test_programs_fail(self):
        cases = [
            ("src/sound/Player.cpp", '#include "services/Ads.hpp"\n', "src/services/Ads.hpp", "#pragma once\n",
             "src/sound/Player.cpp:1: includes src/services/Ads.hpp: across from src/sound to src/services"),
            ("tests/scenes/FrameTest.cpp", '#include "../../bench/Counter.hpp"\n', "bench/Counter.hpp",
             "#pragma once\n",
             "tests/scenes/FrameTest.cpp:1: includes bench/Counter.hpp: across from tests to bench"),
            ("tools/duplora-save/Load.cpp", '#include "framework/State.hpp"\n', None, None,
             "tools/duplora-save/Load.cpp:1: includes src/framework/State.hpp: up from tools to src/framework"),
            ("src/ingame/Round.cpp", '\n#include "screens/Local.hpp"\n', None, None,
             "src/ingame/Round.cpp:2: includes src/screens/Local.hpp: up from src/ingame to src/screens"),
        ]
        for path, text, target, target_text, expected in cases:
            with self.subTest(path=path):
                self.setUp()
                self.write(path, text)
                if target:
                    self.write(target, target_text)
                self.assertEqual(self.run_check(), (1, [expected]))


if __name__ == "__main__":
    unittest.main()
