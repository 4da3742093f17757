"""What a screen reader finds in a running program, through AT-SPI: run by
Debian's own python3, which has pyatspi, on the session bus given in the
environment.

    atspi_tree.py ready                  succeeds once the registry answers
    atspi_tree.py dump APP               prints APP's tree as JSON, or null
    atspi_tree.py act APP PATH ACTION    does an action of the object at PATH
                                         (child indexes joined by "."), as a
                                         screen reader does
    atspi_tree.py listen APP             prints "ready", then each event APP
                                         tells a reader, as a JSON line, until
                                         its input closes
    atspi_tree.py steps APP PATH         steps through the text at PATH as a
                                         reader does, by character, word,
                                         sentence and line at every offset;
                                         prints how many answers came

A node is {"role", "name", "description", "states", "actions", "text",
"extents", "children", "path"}; "text" is its whole text where it has one,
"extents" its (x, y, width, height) on the screen."""

import json
import sys

import pyatspi
from gi.repository import GLib

MAX_CHILDREN = 200  # a long list says enough by its first rows


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def extents_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return [box.x, box.y, box.width, box.height]


def describe(node, path):
    """The node and its children; None for one that went away while it was
    read (a dialog closing)."""
    try:
        return describe_node(node, path)
    except GLib.GError:
        return None


def describe_node(node, path):
    children = []
    for i in range(min(node.childCount, MAX_CHILDREN)):
        child = node.getChildAtIndex(i)
        described = describe(child, path + [i]) if child is not None else None
        if described is not None:
            children.append(described)
    return {
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in node.getState().getStates()),
        "actions": actions_of(node),
        "text": text_of(node),
        "extents": extents_of(node),
        "children": children,
        "path": path,
    }


def act(app, path, name):
    node = node_at(app, path)
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise SystemExit(f"no action {name!r} at {path}: {actions_of(node)}")


# What a screen reader listens to in order to say what happened after a key.
TOLD = ["focus:", "object:state-changed:focused", "object:state-changed:selected",
        "object:active-descendant-changed", "object:property-change:accessible-name",
        "object:property-change:accessible-description", "object:text-caret-moved",
        "object:state-changed:showing", "window:activate"]


def listen(name):
    def told(event):
        try:
            source = event.source
            if source.getApplication().name != name:
                return
            line = {"type": event.type, "role": source.getRoleName(), "name": source.name or "",
                    "detail1": event.detail1}
            if isinstance(event.any_data, str):
                line["data"] = event.any_data
        except GLib.GError:
            return  # the source went away
        print(json.dumps(line), flush=True)

    for kind in TOLD:
        pyatspi.Registry.registerEventListener(told, kind)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP,
                      lambda *_: pyatspi.Registry.stop())
    print("ready", flush=True)
    pyatspi.Registry.start()


BOUNDARIES = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]


def steps(node):
    text = node.queryText()
    count, answers = text.characterCount, 0
    for offset in range(-1, count + 1):
        for boundary in BOUNDARIES:
            for query in (text.getTextBeforeOffset, text.getTextAtOffset,
                          text.getTextAfterOffset):
                piece, start, end = query(offset, boundary)
                if not (start == end == -1 or 0 <= start <= end <= count):
                    raise SystemExit(f"{query.__name__}({offset}, {boundary}): {start}..{end}")
                answers += 1
    return answers


def node_at(app, path):
    node = app
    for i in path:
        node = node.getChildAtIndex(i)
    return node


def main(argv):
    if argv[1] == "ready":
        pyatspi.Registry.getDesktop(0).childCount
        return
    command, name = argv[1], argv[2]
    if command == "listen":
        return listen(name)
    app = application(name)
    if command == "dump":
        print(json.dumps(describe(app, []) if app is not None else None))
    elif command == "act":
        if app is None:
            raise SystemExit(f"{name} is not in the registry")
        path = [int(i) for i in argv[3].split(".")] if argv[3] else []
        act(app, path, argv[4])
    elif command == "steps":
        print(steps(node_at(app, [int(i) for i in argv[3].split(".")] if argv[3] else [])))
    else:
        raise SystemExit(f"unknown command {command!r}")


if __name__ == "__main__":
    main(sys.argv)
