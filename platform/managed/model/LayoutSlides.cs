using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>A layout slide of the model: its layout type, its name and the master it belongs to.</summary>
    internal sealed class ModelLayoutSlide : ILayoutSlide
    {
        internal ModelLayoutSlide(SlideLayoutType layoutType, string name, IMasterSlide master)
        {
            LayoutType = layoutType;
            Name = name;
            Master = master;
        }

        internal SlideLayoutType LayoutType { get; }
        internal string Name { get; }
        internal IMasterSlide Master { get; }
    }

    /// <summary>
    /// Layout slides in order. GetByType gives the first layout of the type, or null; no slide of
    /// the model uses a layout, so RemoveUnused removes every one.
    /// </summary>
    public partial class LayoutSlideCollection : Collection<ILayoutSlide>, ILayoutSlideCollection
    {
        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public ILayoutSlide GetByType(SlideLayoutType type)
        {
            foreach (var layout in this)
                if (layout is ModelLayoutSlide model && model.LayoutType == type) return layout;
            return null;
        }

        public new void Remove(ILayoutSlide value) => base.Remove(value);

        public void RemoveUnused() => Clear();
    }

    /// <summary>
    /// The presentation's layout slides: a clone keeps the source's type and name and goes under
    /// the given master (the source's own when none is given); Add appends a new layout.
    /// </summary>
    public partial class GlobalLayoutSlideCollection : LayoutSlideCollection, IGlobalLayoutSlideCollection
    {
        public ILayoutSlideCollection AsILayoutSlideCollection => this;

        public ILayoutSlide AddClone(ILayoutSlide source_layout) =>
            AddClone(source_layout, (source_layout as ModelLayoutSlide)?.Master);

        public ILayoutSlide AddClone(ILayoutSlide source_layout, IMasterSlide dest_master)
        {
            if (source_layout == null) throw new ArgumentNullException(nameof(source_layout));
            var model = source_layout as ModelLayoutSlide;
            return Add(dest_master, model?.LayoutType ?? SlideLayoutType.CUSTOM, model?.Name);
        }

        public ILayoutSlide Add(IMasterSlide master, SlideLayoutType layout_type, string layout_name)
        {
            var layout = new ModelLayoutSlide(layout_type, layout_name, master);
            Add(layout);
            return layout;
        }
    }
}
