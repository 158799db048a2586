#!/usr/bin/python3
"""Prints one receipt on the device that the engine's settings name (at first: COM 1).

The operator's password is taken from VEXO_OPERATOR_PASSWORD. Needs python3-dbus and python3-gi.
"""
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.vexo.Engine"
MEMBERS = "org.vexo.ICFD_VEXO"
EVENTS = "org.vexo.ICFD_VEXOEvents"
NO_TIME_LIMIT = 2_000_000  # seconds; the default of 25 would give up on a long download


class Engine:
    def __init__(self, bus):
        factory = bus.get_object(SERVICE, "/org/vexo/Engine")
        self.object = bus.get_object(SERVICE, factory.CreateInstance(dbus_interface="org.vexo.Factory"))

    def call(self, member, *arguments, interface=MEMBERS):
        """Keeps the main loop running: the engine waits for the sink, so a blocking call would hang."""
        outcome = []
        self.object.get_dbus_method(member, interface)(
            *arguments,
            reply_handler=lambda *values: outcome.append(values),
            error_handler=outcome.append,
            timeout=NO_TIME_LIMIT,
        )
        while not outcome:
            GLib.MainContext.default().iteration(True)
        if isinstance(outcome[0], Exception):
            raise outcome[0]
        return outcome[0]

    def get(self, name):
        """Blocks, as a call from inside a handler must: the main loop delivers no reply there."""
        return self.object.Get(MEMBERS, name, dbus_interface=dbus.PROPERTIES_IFACE)

    def checked(self, member, *arguments):
        """Calls a method that returns a code, and gives its in/out values."""
        code, *values = self.call(member, *arguments)
        if code != 0:
            step = arguments[0] if arguments else member
            sys.exit(f"{step}: error {code}, {self.call('get_ErrorMessageByCode', code)[0]}")
        return values

    def run(self, command, **inputs):
        for name, value in inputs.items():
            self.checked("set_InputParam_ByName", command, name, value)
        self.checked("execute_Command_ByName", command)

    def output(self, command, name):
        return self.checked("get_OutputParam_ByName", command, name, "")[0]


class Sink(dbus.service.Object):
    """Events without a method here are answered with an error, which the engine ignores."""

    def __init__(self, bus, engine):
        super().__init__(bus, "/sink")
        self.engine = engine
        engine.call("Advise", dbus.ObjectPath("/sink"), interface="org.vexo.Object")

    @dbus.service.method(EVENTS)
    def OnSendCommand(self, command, time, repeat, hex_header, hex_data, hex_footer, text):
        print("Sent command", command)

    @dbus.service.method(EVENTS)
    def OnAfterOpenConnection(self):
        print("Connected to", self.engine.get("device_Model_Name"))


def main():
    bus = dbus.SessionBus(mainloop=DBusGMainLoop())
    engine = Engine(bus)
    Sink(bus, engine)

    engine.checked("open_Connection")
    engine.run("Fiscal_Open", OpCode="1", OpPwd=os.environ.get("VEXO_OPERATOR_PASSWORD", "7362"), TillNumber="1")
    engine.run("Fiscal_Sale", PluName="Cafea", TaxCd="1", Price="7.50", Quantity="2.000", MeasureUnit="buc")
    engine.run("Fiscal_Total", PaidMode="0", input_Amount="20.00")
    engine.run("Fiscal_Close")
    print("Receipt", engine.output("Fiscal_Close", "SlipNumber"), "printed, change",
          engine.output("Fiscal_Total", "Amount"))
    engine.call("Release", interface="org.vexo.Object")


if __name__ == "__main__":
    main()
