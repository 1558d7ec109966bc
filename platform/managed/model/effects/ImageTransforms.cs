using System;
using System.Collections.Generic;
using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    /// <summary>
    /// The base of the image transforms: a transform lies where what holds it lies (a picture's
    /// list of transforms, an effect format), and on no slide while it stands alone.
    /// </summary>
    [NoLongerSaved("ImageTransformOperation.holders")]
    public partial class ImageTransformOperation
    {
        /// <summary>The places that took the transform (a list of transforms, an effect format),
        /// each once, in the order they last took it: a transform can stand in more than one list,
        /// or twice in one. A place that no longer holds it (an effect format's slot set anew)
        /// counts for nothing. Kept out of the saved form and of copies: the places of a loaded or
        /// copied transform tell it themselves (see <see cref="Restore"/>). Null until one takes it.</summary>
        [NonSerialized] private List<object> holders;

        /// <summary>What holds the transform, or null: of the places that still hold it, the last
        /// that took it and lies in a deck, else the last that took it of those. Setting it makes
        /// that the one place.</summary>
        internal override object Owner
        {
            get
            {
                if (holders == null) return null;
                object held = null;
                for (int i = holders.Count - 1; i >= 0; i--)
                {
                    object holder = holders[i];
                    if (holder == null || !Owners.Holds(holder, this)) continue;
                    if (holders.Count == 1 || Decks.Where(holder).Lie == Lie.Deck) return holder;
                    held ??= holder;
                }
                return held;
            }
            set
            {
                holders?.Clear();
                if (value != null) (holders ??= new List<object>()).Add(value);
            }
        }

        /// <summary>A place of a loaded or copied graph that holds the transform.</summary>
        internal void Restore(object holder)
        {
            if (holders == null || !holders.Contains(holder)) Hold(holder);
        }

        /// <summary>A place took the transform (the last of those that hold it is its owner).</summary>
        internal void Hold(object holder)
        {
            holders ??= new List<object>();
            holders.Remove(holder);
            holders.Add(holder);
        }

        /// <summary>A place let the transform go: it is no holder once it holds it no more.</summary>
        internal void Free(object holder)
        {
            if (!Owners.Holds(holder, this)) holders?.Remove(holder);
        }
    }
}
