"""Reads JSON sources and checks their shape, so that a typing error fails the build."""

import json
import re

from jobs import AssetError


class Invalid(Exception):
    """Why a value is refused; `load` adds the file's name."""


def load(source, check):
    """Returns the JSON in `source` once `check` has accepted it."""
    try:
        value = json.loads(source.read_text(encoding="utf-8"))
        check(value)
    except (ValueError, Invalid) as error:
        raise AssetError(source, str(error)) from None
    return value


def require(condition, reason):
    if not condition:
        raise Invalid(reason)


def expect(description, accepts):
    """Makes a check from a predicate."""
    return lambda value: require(accepts(value), f"{json.dumps(value)} is not {description}")


def is_number(value):
    return type(value) in (int, float)


def _is_numbers(value, count):
    return isinstance(value, list) and len(value) == count and all(map(is_number, value))


text = expect("a text", lambda value: isinstance(value, str))
flag = expect("true or false", lambda value: isinstance(value, bool))
number = expect("a number", is_number)
integer = expect("a whole number", lambda value: type(value) is int)
color = expect("a colour #RRGGBB", lambda value: re.fullmatch("#[0-9A-Fa-f]{6}", str(value)))


def numbers(count):
    return expect(f"{count} numbers", lambda value: _is_numbers(value, count))


def between(low, high):
    return expect(f"from {low} to {high}", lambda value: is_number(value) and low <= value <= high)


def one_of(choices, description=None):
    description = description or "one of " + ", ".join(choices)
    return expect(description, lambda value: isinstance(value, str) and value in choices)


def _check_part(name, check, value):
    try:
        check(value)
    except Invalid as error:
        raise Invalid(f"{name}: {error}") from None


def list_of(check_item, least=0):
    def check(value):
        require(isinstance(value, list), "expected a list")
        require(len(value) >= least, f"expected at least {least} entries")
        for index, item in enumerate(value):
            _check_part(f"[{index}]", check_item, item)

    return check


def map_of(check_item):
    def check(value):
        require(isinstance(value, dict), "expected an object")
        for key, item in value.items():
            _check_part(key, check_item, item)

    return check


def record(required, optional=None):
    """An object with these keys and no others; both arguments map a key to its check."""
    checks = {**required, **(optional or {})}

    def check(value):
        require(isinstance(value, dict), "expected an object")
        for key in required:
            require(key in value, f'missing key "{key}"')
        for key, item in value.items():
            require(key in checks, f'unknown key "{key}"')
            _check_part(key, checks[key], item)

    return check
