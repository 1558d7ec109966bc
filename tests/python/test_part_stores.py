"""The build's check that a field holding a part of its object is written only through the model's
one store of parts, once the object is made: every other write, and a plain setter of an
auto-property of a part, fails the build; a link given to that store fails it too."""
import compiled_models

MODEL = """
using System;

namespace Zelkor.Zeduva
{
    internal static class Parts
    {
        internal static T Store<T>(object holder, ref T field, T value) where T : class => field = value;
    }
    internal static class MadeOnRead
    {
        internal static T Part<T>(object holder, ref T field, Func<T> make) where T : class => Parts.Store(holder, ref field, make());
    }
    [AttributeUsage(AttributeTargets.Field)] internal sealed class HoldsAttribute : Attribute { }
    [AttributeUsage(AttributeTargets.Field)] internal sealed class LinkAttribute : Attribute { }
    internal interface IApart { }
    public interface IShape { }
    public interface IGroupShape : IShape { }
    public interface IFill { }
    public sealed partial class Fill : IFill { }

    public sealed partial class Box : IShape
    {
        private IFill fill, second;
        private IFill[] fills;
        [NonSerialized] private IFill cached;
        private int[] numbers;
        private byte[][] blocks;
        private string name;
        private IGroupShape parent;
        private object owner;
        [Link] private IFill named;
        [Holds] private IShape held;

        public Box(Box other)
        {
            fill = new Fill();
            this.second = new Fill();
            other.fill = fill;
        }

        public IFill Kept { get; set; }
        public IFill Stored { get; set => Parts.Store(this, ref field, value); }
        public IFill Given { get; init; }
        public IShape Place { get; set; }
        public IFill Made => fill ?? MadeOnRead.Part(this, ref fill, () => new Fill());
        public IFill Read => second ??= new Fill();

        internal void Edit(Box other, IFill value)
        {
            fill = value;
            other.fill = value;
            (fill, second) = (second, fill);
            Parts.Store(this, ref fill, value);
            Take(out second);
            ref IFill slot = ref fill;
            fills = new IFill[1];
            fills[0] = value;
            cached = value;
            numbers = new int[1];
            blocks = null;
            name = "";
            parent = null;
            owner = value;
            named = value;
            held = other;
            Parts.Store(this, ref parent, null);
            var made = new Box(other) { Stored = value };
        }

        private static void Take(out IFill fill) => fill = null;
    }

    public sealed partial class Option : IApart
    {
        private IFill fill;
        public IFill Kept { get; set; }
        internal void Edit(IFill value) => fill = value;
    }
}
"""


def test_the_build_fails_on_a_part_stored_around_the_one_store(build, tmp_path):
    found, out = compiled_models.errors(build, tmp_path, MODEL)
    assert found == [
        # Outside the making of the object: a store, another object's in a constructor, each of a
        # deconstruction, an `out` or `ref` of it, a store on read, a list of parts, one [Holds].
        ("ZKSF016", "Box.fill holds a part of its object and is written here around Parts.Store: store it with "
                    "Parts.Store(holder, ref field, value)"),
    ] * 5 + [
        ("ZKSF016", "Box.fills holds a part of its object and is written here around Parts.Store: store it with "
                    "Parts.Store(holder, ref field, value)"),
        ("ZKSF016", "Box.held holds a part of its object and is written here around Parts.Store: store it with "
                    "Parts.Store(holder, ref field, value)"),
    ] + [
        ("ZKSF016", "Box.second holds a part of its object and is written here around Parts.Store: store it with "
                    "Parts.Store(holder, ref field, value)"),
    ] * 3 + [
        ("ZKSF017", "Box.Kept holds a part of its object: declare its setter as `set => Parts.Store(this, ref field, value);`"),
        ("ZKSF018", "Box.parent is a link, not a part of its object: store it as it is"),
    ], out
