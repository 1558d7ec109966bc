using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Reflection.Emit;
using System.Runtime.CompilerServices;
using Zelkor.WrpGen.Interop;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What a deck takes in with an object that lies in none (made in Python, or taken out of what
    /// held it): the deck looks into all of it by the one rule (see <see cref="Links"/>), as if
    /// each link and each content were given on its own. A link to a place of another
    /// presentation is refused with the error that giving that place directly gives, before
    /// anything changes (one to a place that a deck removed reads None, as every such link does);
    /// content that lies in another presentation, or under what a deck removed, is replaced by a
    /// copy that lies with its holder (brought into the deck, as a clone brings it); an image,
    /// video or audio clip by the deck's own of the same data. What lies in the deck already, or
    /// in none, is taken as it is.
    /// </summary>
    internal static class Intake
    {
        /// <summary>Looks into the root, which lies in no deck, before the target of deck `into`
        /// takes it: refuses it, or readies what it holds to be the deck's (see above). A first
        /// look refuses what is refused and tells whether anything is to be replaced, before the
        /// second replaces it, so that a refusal changes nothing.</summary>
        internal static void Into(object target, object root, IPresentation into, string name)
        {
            List<object> laid = null;
            Unreached(root, ref laid);
            if (Walk(target, root, into, name, false, ref laid))
            {
                using var change = Changes.Scope();
                List<object> again = null;
                Walk(target, root, into, name, true, ref again);
            }
            // (Only once the deck took them: a refused value keeps its old deck as before.)
            if (laid != null)
                foreach (object value in laid) HeldAlso.TakenIn(value);
        }

        /// <summary>What a deck takes in with what lies in none, as it is, lies in no deck: no deck
        /// reaches it, whatever count a deck kept of it. One that keeps alive the deck it lay in
        /// while two holders there held it is listed in `laid`, to keep it no more once the deck
        /// took it (see <see cref="HeldAlso.TakenIn"/>).</summary>
        private static void Unreached(object value, ref List<object> laid)
        {
            if (value is IReached reached) reached.Reached = 0;
            if (HeldAlso.Laid(value)) (laid ??= new List<object>()).Add(value);
        }

        /// <summary>For the test build's checks (see <see cref="Decks.Faulted"/>): tells of a root
        /// that the deck took without a look (see <see cref="Pristine"/>) where the look would have
        /// refused it or met anything to replace.</summary>
        internal static void Unmet(object target, object root, IPresentation into, string name)
        {
            if (Decks.Faulted is not { } faulted) return;
            string met;
            try
            {
                // (A check tells no clip of its users: the build that checks uses them as any other.)
                List<object> laid = null;
                met = Walk(target, root, into, name, false, ref laid) ? "holds what it would replace" : null;
            }
            catch (ArgumentException)
            {
                met = "holds what it would refuse";
            }
            if (met != null) faulted($"A {root.GetType().Name} taken without a look into it {met}.");
        }

        /// <summary>One walk over what the root holds: whether it met anything to replace (and, with
        /// `replace`, replaced it).</summary>
        private static bool Walk(object target, object root, IPresentation into, string name, bool replace, ref List<object> laid)
        {
            var walk = FieldWalk.Begin();
            var look = new Taking { Target = target, Into = into, Name = name, Replace = replace, Laid = laid };
            walk.Push(root, null);
            walk.Run(ref look);
            walk.End();
            laid = look.Laid;
            return look.Replaced;
        }

        /// <summary>What a look makes of each value it meets: a value taken as it is is gone into where
        /// it is content of what is taken; one that is to be replaced is (see <see cref="Stand"/>),
        /// where it can be.</summary>
        private ref struct Taking : FieldWalk.IVisitor
        {
            internal object Target;
            internal IPresentation Into;
            internal string Name;
            internal bool Replace;
            /// <summary>Whether the look met anything to replace.</summary>
            internal bool Replaced;
            /// <summary>What it takes as it is that keeps the deck it lay in alive (see <see cref="Unreached"/>).</summary>
            internal List<object> Laid;
            /// <summary>Where the objects lie that do not lie under what the walk met, found once.</summary>
            private Places known;

            public bool Done => false;

            public bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner)
            {
                switch (form.Kind)
                {
                    case Kind.Fields:
                    case Kind.Struct:
                        bool own = form.Kind == Kind.Fields;
                        FieldInfo field = form.LookedFields[index];
                        // A part in a field of any type is its holder's own, as in a copy.
                        link &= !(field.FieldType == typeof(object) && Copying.HeldPart(holder, value));
                        if (Stands(ref walk, value, link, out bool into))
                        {
                            if (own && !link) Adopted(holder, value);
                            if (into) Unreached(value, ref Laid);
                            return into;
                        }
                        Replaced = true;
                        // A struct's value cannot be swapped in place.
                        if (!own) throw Foreign(value, Name);
                        if (!Replace) return false;
                        object stand = Stand(Target, value, holder, Into);
                        field.SetValue(holder, stand);
                        Reach.Stored(holder, value, stand);
                        return false;
                    case Kind.Array:
                    case Kind.List:
                        if (Stands(ref walk, value, false, out into))
                        {
                            if (holder is not Array && ModelType(holder.GetType())) Adopted(holder, value);
                            // Content in a list or an array of the framework's is its owner's (a block's elements).
                            else if (into) Adopted(owner, value);
                            if (into) Unreached(value, ref Laid);
                            return into;
                        }
                        Replaced = true;
                        if (Replace) ((IList)holder)[index] = Stand(Target, value, owner, Into);
                        return false;
                    default:
                        // A set's items and a dictionary's keys and values cannot be swapped in place.
                        if (Stands(ref walk, value, false, out into)) return into;
                        throw Foreign(value, Name);
                }
            }

            /// <summary>A part taken as it is that names no owner (its owner let it go while this
            /// holder held it too, see <see cref="HeldAlso.Released"/>) is the holder's own from now
            /// on, as in a copy: the deck that takes it, and its saved form, find it there.</summary>
            private static void Adopted(object holder, object value)
            {
                if (holder != null && value is IPart { Owner: null } part && Owners.CanHold(holder, value)) part.Owner = holder;
            }

            /// <summary>Whether a value the walk's object holds is taken as it is (a link checked, a
            /// clip of the deck's), and then whether the walk goes into it (content, or a collection
            /// of the framework's, which is its holder's own whatever its field is); else it is to be
            /// replaced.</summary>
            private bool Stands(ref FieldWalk walk, object held, bool link, out bool into)
            {
                into = false;
                byte kind = Looked(held.GetType()).Looked;
                if (kind == AsClip) return Decks.Holds(Into, held);
                if (kind is AsText or AsValue) return true;
                into = true;
                if (kind == AsItems) return true;
                if (link || kind == AsPlace)
                {
                    into = false;
                    // A link to what is not a place (the holder it names) says nothing of what is taken.
                    if (kind != AsPlace) return true;
                    var at = Decks.Where(held, known ??= new Places());
                    if (at.Lie == Lie.Deck && !ReferenceEquals(at.Deck, Into))
                        throw held is IBaseSlide
                            ? new ArgumentException("The slide is in another presentation.", Name)
                            : new ArgumentException("The object is in another presentation.", Name);
                    return true;
                }
                // What the walk's objects hold lies where they lie, unless another holder holds
                // it too (see HeldAlso); anything else is looked up.
                if (Decks.Up(held) is not { } up || !walk.Met(up) || HeldAlso.HeldByOthers(held))
                {
                    var where = Decks.Where(held, known ??= new Places());
                    if (where.Lie is Lie.Deck or Lie.Removed)
                    {
                        // (What lies in the deck already is the deck's as it is.)
                        into = false;
                        return where.In(Into);
                    }
                }
                return true;
            }
        }

        /// <summary>What a value of a type is to a look (<see cref="Form.Looked"/>): a text or other
        /// value that holds no object of the model, a collection of the framework's (looked into as
        /// its holder's own), an image, video or audio clip, a place of a deck, or other content of
        /// the model.</summary>
        internal const byte AsText = 1, AsValue = 2, AsItems = 3, AsClip = 4, AsPlace = 5, AsContent = 6;

        /// <summary>The forms last looked up, two at a pair of slots by the type's hash, the last
        /// first: a look and a store meet a few dozen types, which a pair holds even where two
        /// types' hashes (random in each process) meet.</summary>
        private static readonly Form[] Recent = new Form[2048];

        /// <summary>The form of the type, with what a look reads of it made (see <see cref="Form.LookedFields"/>).</summary>
        internal static Form Looked(Type type)
        {
            int slot = (RuntimeHelpers.GetHashCode(type) & (Recent.Length / 2 - 1)) * 2;
            Form form = Recent[slot];
            if (form?.Type == type && form.Looked != 0) return form;
            Form other = Recent[slot + 1];
            if (other?.Type == type && other.Looked != 0) return other;
            form = FormOf(type);
            if (form.Looked == 0) Ready(form);
            Recent[slot + 1] = Recent[slot];
            Recent[slot] = form;
            return form;
        }

        private static void Ready(Form form)
        {
            Type type = form.Type;
            if (form.Kind is Kind.Fields or Kind.Struct)
            {
                // (Loops, not queries: the first look of a process compiles none of the framework's.)
                var fields = new List<FieldInfo>();
                var links = new List<bool>();
                var clips = new List<FieldInfo>();
                var parts = new List<bool>();
                var partFields = new List<FieldInfo>();
                for (int i = 0; i < form.Fields.Length; i++)
                {
                    Type declared = form.Fields[i].FieldType;
                    if (!type.IsValueType && (typeof(IPPImage).IsAssignableFrom(declared) || typeof(IAudio).IsAssignableFrom(declared) ||
                                              typeof(IVideo).IsAssignableFrom(declared)))
                        clips.Add(form.Fields[i]);
                    if (!MayHoldObjects(declared)) continue;
                    fields.Add(form.Fields[i]);
                    links.Add(form.LinkFields[i]);
                    // (A field set once, as the object is made, holds the same part after any change.)
                    bool part = form.Kind == Kind.Fields && !form.LinkFields[i] && !form.Fields[i].IsInitOnly;
                    parts.Add(part);
                    if (part) partFields.Add(form.Fields[i]);
                }
                form.LookedLinks = links.ToArray();
                form.LookedParts = parts.ToArray();
                form.PartFields = partFields.ToArray();
                form.LookedFields = fields.ToArray();
                form.ClipFields = clips.ToArray();
            }
            else if (form.Kind is Kind.Array or Kind.List or Kind.Set or Kind.Map)
            {
                form.LookedItems = MayHoldObjects(form.Item) || form.Key != null && MayHoldObjects(form.Key);
            }
            form.Looked = type == typeof(string) ? AsText
                : typeof(PPImage).IsAssignableFrom(type) || typeof(Video).IsAssignableFrom(type) || typeof(Audio).IsAssignableFrom(type) ? AsClip
                : !ModelType(type) ? (form.Kept && form.Kind is not (Kind.Scalar or Kind.Fields) ? AsItems : AsValue)
                : Links.IsPlace(type) ? AsPlace : AsContent;
        }

        /// <summary>A compiled read of the fields of an object (or a boxed struct) of the type
        /// into the first slots of an array, each value boxed.</summary>
        internal static Action<object, object[]> ReadAll(Type type, FieldInfo[] fields)
        {
            var method = new DynamicMethod("Look " + type.Name, null, new[] { typeof(object), typeof(object[]) }, typeof(Intake).Module, true);
            ILGenerator il = method.GetILGenerator();
            for (int i = 0; i < fields.Length; i++)
            {
                il.Emit(OpCodes.Ldarg_1);
                il.Emit(OpCodes.Ldc_I4, i);
                il.Emit(OpCodes.Ldarg_0);
                il.Emit(type.IsValueType ? OpCodes.Unbox : OpCodes.Castclass, type);
                il.Emit(OpCodes.Ldfld, fields[i]);
                if (fields[i].FieldType.IsValueType) il.Emit(OpCodes.Box, fields[i].FieldType);
                il.Emit(OpCodes.Stelem_Ref);
            }
            il.Emit(OpCodes.Ret);
            return (Action<object, object[]>)method.CreateDelegate(typeof(Action<object, object[]>));
        }

        /// <summary>A compiled test of whether an object of the type holds anything in one of the
        /// fields: a field of a struct type is taken as holding something.</summary>
        internal static Func<object, bool> AnyHeld(Type type, FieldInfo[] fields)
        {
            var method = new DynamicMethod("Holds " + type.Name, typeof(bool), new[] { typeof(object) }, typeof(Intake).Module, true);
            ILGenerator il = method.GetILGenerator();
            Label held = il.DefineLabel();
            foreach (FieldInfo field in fields)
            {
                if (field.FieldType.IsValueType)
                {
                    il.Emit(OpCodes.Br, held);
                    break;
                }
                il.Emit(OpCodes.Ldarg_0);
                il.Emit(OpCodes.Castclass, type);
                il.Emit(OpCodes.Ldfld, field);
                il.Emit(OpCodes.Brtrue, held);
            }
            il.Emit(OpCodes.Ldc_I4_0);
            il.Emit(OpCodes.Ret);
            il.MarkLabel(held);
            il.Emit(OpCodes.Ldc_I4_1);
            il.Emit(OpCodes.Ret);
            return (Func<object, bool>)method.CreateDelegate(typeof(Func<object, bool>));
        }

        /// <summary>Whether a field of the declared type can hold an object of the model: one of a
        /// reference type but a text, or of a value type with such a field (not a colour, whose
        /// only reference is its name).</summary>
        private static bool MayHoldObjects(Type type, int depth = 0)
        {
            if (type == typeof(string) || type.IsPointer) return false;
            if (!type.IsValueType) return true;
            if (Nullable.GetUnderlyingType(type) is { } inner) return MayHoldObjects(inner, depth);
            if (type.IsPrimitive || type.IsEnum || depth > 8) return depth > 8;
            return FormOf(type) is { Kept: true } form && form.Fields.Any(field => MayHoldObjects(field.FieldType, depth + 1));
        }

        private static ArgumentException Foreign(object value, string name) =>
            new ArgumentException($"The {value.GetType().Name} it holds lies in another presentation.", name);

        /// <summary>What stands for a value to replace: the deck's own clip of the same data, or a
        /// copy of the content that lies with its holder (`owner`), brought from the presentation
        /// it lies in, or, under what a deck removed, as it is.</summary>
        private static object Stand(object target, object value, object owner, IPresentation into)
        {
            if (value is PPImage or Video or Audio) return Decks.Clip(target, value);
            // From another deck, or from under what a deck removed: what the copy names of another
            // deck stands for what this one has for it.
            var from = Decks.Where(value);
            var bringing = Bringing.Into(from.Lie == Lie.Deck ? from.Deck : null, into);
            object copy = Copying.Copy(value, bringing, (Decks.Up(value), owner));
            if (copy is IPart part) part.Owner = owner;
            // The owner holds the copy from now on: a holder in a deck that holds the part too is its
            // owner. (The owner the part names may hold it through the holder that took the copy: a
            // delimiter through its list of arguments.)
            object named = (value as IPart)?.Owner;
            object at = owner;
            for (int climbed = 0; at != null && !ReferenceEquals(at, named) && climbed < Decks.MaxClimb; climbed++) at = Decks.Up(at);
            HeldAlso.Released(at ?? owner, value);
            return copy;
        }
    }
}
